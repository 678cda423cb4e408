// What the Java side calls to report advertisements and to word its local notifications.
#pragma once

extern "C" {
int Java_com_util_NotificationHelper_getFreeCoinVal();
// In milliseconds.
int Java_com_util_NotificationHelper_getRemainTime();
// Good until the name next changes.
const char* Java_com_util_NotificationHelper_getUserName();
void Java_com_util_VungleHelper_OnAdDissmiss();
void Java_com_util_POKKTVideoHelper_OnAdDissmiss(int reward);
void Java_com_admobHelper_AdmobHelper_onAdmobDismiss();
}
