#pragma once
// TTraitementRequeteUploadFichier: the POST "uploadfichier" with which a
// teacher's browser sends the file of an input as a multipart form. The
// file is checked inside the teacher's session ("VerificationCoheranceFichiers",
// so that the session's order numbers and cipher hold), then handed to the
// input ring under the input that will name it, for that session only.
//
// A session that is not a teacher's, or that announced no file, gets an
// empty body; a form whose secured path names another session, the
// expired-page error. A file over 10 MiB, or one the documents waiting for
// their inputs have no room for (per session and in all), gets the error
// answer of a refused attachment before the session runs. The file waits
// for its input, bound to the session, only when the session took it
// without error. The access trace always carries the file's MD5.
//
// Holds no state; main thread only.
#include <cstdint>

#include "web/TraitementRequeteRurovEra.h"

class THttpBufferSaisieClientLeger;

class TTraitementRequeteUploadFichier : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteUploadFichier);

 public:
  // The largest file kept: 10 MiB.
  static constexpr int64_t cTailleMaxFichier = 10 * 1024 * 1024;

  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 protected:
  // The program's input ring; nil while it is not started (the file is then
  // dropped).
  virtual THttpBufferSaisieClientLeger* Buffer() const;
};
