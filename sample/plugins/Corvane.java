package com.morvask;

import java.util.HashMap;
import java.util.Map;

/** Stands in for the logging plug-in. Its online configuration is a fixed table. */
public final class Corvane {
    private static final Map<String, String> config = new HashMap<>();

    private Corvane() {}

    public static void init(Object activity, String appKey, String appChannel) {
        if (appKey == null || appKey.isEmpty()) {
            throw new IllegalArgumentException("the app key is not set");
        }
        config.put("greeting", "Greetings to channel " + appChannel + ".");
        config.put("activity", String.valueOf(activity));
    }

    public static String getOnlineConfig(String param, String def) {
        return config.getOrDefault(param, def);
    }
}
