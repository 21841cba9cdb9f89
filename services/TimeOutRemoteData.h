// Download time limits in seconds, from remote configuration.
#pragma once

#include "platform/prefs/RecordJson.h"

// Each limit starts at 10 seconds, and Describe binds it to a record key spelled like the member,
// so changing a key stops it matching records that use the old spelling.
struct TimeOutRemoteData {
  int DownloadAudioClip = 10;
  int DownloadTexture = 10;
  int DownloadText = 10;
  int DownloadBinaryAndSave = 10;

  static void Describe(engine::RecordFields<TimeOutRemoteData>& f) {
    f.Field("DownloadAudioClip", &TimeOutRemoteData::DownloadAudioClip)
        .Field("DownloadTexture", &TimeOutRemoteData::DownloadTexture)
        .Field("DownloadText", &TimeOutRemoteData::DownloadText)
        .Field("DownloadBinaryAndSave", &TimeOutRemoteData::DownloadBinaryAndSave);
  }
};
