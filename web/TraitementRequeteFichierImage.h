#pragma once
// The result graphs of the parents' and pupils' spaces: the browser asks for
// "/Telechargements/images/image.png?Session=<n>&L=<width>&H=<height>
// &R=<pupil>&G=<kind>&N=<choice>&P=<period>", the pupil and the period
// enciphered for the session, and receives the graph of the pupil's
// averages per subject drawn by the report engine registered in the
// extension registry (domain/I_RapportTrv.h). Every refusal answers 404
// without a body; an undecipherable reference also costs the client a
// blacklist event. Main thread only.
#include "domain/I_RapportTrv.h"
#include "http/AiguilleurHttp.h"
#include "http/TraitementRequeteHttp.h"

class TReponseHttp;

// Paths in which "Telechargements/images/image.png" (this case only) stands
// right after the leading "/".
class TFiltreRequeteFichierImage : public TFiltreTraitementRequeteHttp {
  MK_CLASSE(TFiltreRequeteFichierImage);

 public:
  TFiltreRequeteFichierImage() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override;
};

// The report target of the graphs: page 1 of the report, rendered at the
// target's size, becomes the body of the answer under construction.
class TCibleRapportImage : public TCibleRapportEcran {
 public:
  explicit TCibleRapportImage(TReponseHttp& AReponse) : FReponse(AReponse) {}
  bool Lancer(IPagesRapport& APages) override;

 private:
  TReponseHttp& FReponse;
};

class TTraitementRequeteFichierImage : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteFichierImage);

 public:
  // The largest image served.
  static constexpr int32_t cLargeurMax = 1920;
  static constexpr int32_t cHauteurMax = 1200;

  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
