package com.zelq.apkmanager;

import java.io.File;

/** Stands in for a phone's package installer. It installs nothing. */
public final class ApkManager {
    private ApkManager() {}

    public static String GetApiInfo() {
        String info = "Java " + Runtime.version().feature();
        System.out.println("ApkManager: " + info);
        return info;
    }

    /** Reports whether the package file is there. */
    public static boolean installAPK(String path) {
        return new File(path).isFile();
    }
}
