#pragma once
// TTraitementRequeteTest: "Test.html", a plain page of the server's state
// for the school's administrator or the support: the browser's agent, the
// server's date and the number of inputs waiting in the input ring. With
// "detail=1" it adds the base's context (external files, current teacher and
// grading period, the periods of each class) and the publication and ENT
// settings. The handler keeps the last page it composed; with "Admin" set to
// the support code the support reads that page again.
//
// Any address gets the short page. The details and the last page describe
// the school and its settings: only a client at the server itself
// (127.0.0.1) gets them, and the support code is a setting, empty (off)
// unless the administrator sets it. Main thread only.
#include "http/TraitementRequeteHttp.h"

class TGestionnaireFichiersPubliesRurovEra;

class TTraitementRequeteTest : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteTest);

 public:
  // ACodeSupport: empty disables the reading of the last page.
  // AFichiersPublies: the published-files manager, not owned; nil counts 0.
  explicit TTraitementRequeteTest(Chaine ACodeSupport = Chaine(),
                                  TGestionnaireFichiersPubliesRurovEra* AFichiersPublies = nullptr);

  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

  const Chaine& DerniereReponse() const { return FDerniereReponse; }

 private:
  Chaine ComposerPage(bool AAvecDetail) const;

  Chaine FDerniereReponse;
  Chaine FCodeSupport;
  TGestionnaireFichiersPubliesRurovEra* FFichiersPublies;
};
