package standin;

import java.security.Permission;

// Stops System.exit, so the harness's process survives the game's exit and can tell the code it was given.
@SuppressWarnings("removal")
public final class ExitGuard extends SecurityManager {
    @Override
    public void checkExit(int status) {
        Journal.record("System.exit " + status);
        throw new SecurityException("exit " + status + " stopped by the harness");
    }

    @Override
    public void checkPermission(Permission permission) {}

    public static void install() {
        System.setSecurityManager(new ExitGuard());
    }
}
