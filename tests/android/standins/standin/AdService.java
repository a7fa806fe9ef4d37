package standin;

import com.google.android.gms.ads.FullScreenContentCallback;
import com.google.android.gms.ads.OnUserEarnedRewardListener;
import com.google.android.gms.ads.rewarded.RewardItem;

// The ad service behind the stand-in SDK: whether loads fill, and the full-screen ad the player is looking at.
public final class AdService {
    public static volatile boolean fill = true;
    private static FullScreenContentCallback showing;
    private static OnUserEarnedRewardListener rewardTo;

    private AdService() {}

    public static synchronized void showing(FullScreenContentCallback callback, OnUserEarnedRewardListener reward) {
        showing = callback;
        rewardTo = reward;
    }

    // The player closes the full-screen ad, having watched it to the end or not. False when none shows.
    public static synchronized boolean close(boolean watched) {
        final FullScreenContentCallback callback = showing;
        final OnUserEarnedRewardListener reward = rewardTo;
        showing = null;
        rewardTo = null;
        if (callback == null && reward == null) {
            return false;
        }
        Device.post(() -> {
            if (watched && reward != null) {
                reward.onUserEarnedReward(new RewardItem() {
                    @Override
                    public int getAmount() {
                        return 10;
                    }

                    @Override
                    public String getType() {
                        return "Reward";
                    }
                });
            }
            if (callback != null) {
                callback.onAdDismissedFullScreenContent();
            }
        });
        return true;
    }

    public static synchronized void reset() {
        fill = true;
        showing = null;
        rewardTo = null;
    }
}
