#pragma once
// A string list saved in UTF-8 with its byte-order mark.
#include "platform/ListeChaines.h"

class TMKStringList : public TStringList {
  MK_CLASSE(TMKStringList);

 public:
  TMKStringList() = default;

  using TStringList::SaveToFile;
  // UTF-8 with its mark EF BB BF, lines ended by CR LF.
  void SaveToFile(const Chaine& AFichier) override;
  // Deletes an existing file first, trying up to 50 times 100 ms apart (a
  // reader may hold it for a moment), and saves only once it is gone. True
  // when the file was written.
  bool SauverEnFichierUTF8(const Chaine& AFichier);
  // The lines split on CR LF.
  void LoadFromString(const Chaine& AString);
  // The lines joined by CR LF, without a final break.
  Chaine SaveToString() const;
};
