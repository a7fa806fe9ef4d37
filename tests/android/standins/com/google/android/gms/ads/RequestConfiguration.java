package com.google.android.gms.ads;

public class RequestConfiguration {
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED = -1;
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_FALSE = 0;
    public static final int TAG_FOR_CHILD_DIRECTED_TREATMENT_TRUE = 1;
    private final int childDirected;

    private RequestConfiguration(int childDirected) {
        this.childDirected = childDirected;
    }

    public int getTagForChildDirectedTreatment() {
        return childDirected;
    }

    public static class Builder {
        private int childDirected = TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED;

        public Builder() {}

        public Builder setTagForChildDirectedTreatment(int tagForChildDirectedTreatment) {
            childDirected = tagForChildDirectedTreatment;
            return this;
        }

        public RequestConfiguration build() {
            return new RequestConfiguration(childDirected);
        }
    }

    static final RequestConfiguration unset = new RequestConfiguration(TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED);
}
