#pragma once
// The desktop gadget's two entries of the space server, thin handlers over
// the gadget manager registered under IGestionnaireGadgets:
// - POST "appelGadget": a gadget's call (the form field "ParametresGadget");
//   the manager's text is the body. Every request is accepted: the gadget
//   has no session, its enciphered parameters are its credential.
// - GET any path ending in ".gadget" (any case): the package of the gadget
//   kind "genreGadget" for the pupil of "utilisateur" (the gadget user token
//   of the account page) in space "espace"; the body is the package, or
//   empty when the manager names none, the content type the gadget type in
//   every case. A token that does not decipher to an ident (another
//   length, not hexadecimal, not a number) is answered 404, without the
//   reason.
// Main thread only.
#include "http/AiguilleurHttp.h"
#include "web/TraitementRequeteAppelFonction.h"

class TTraitementRequeteAppelGadget : public TTraitementRequeteAppelFonction {
  MK_CLASSE(TTraitementRequeteAppelGadget);

 public:
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};

class TFiltreRequeteInstallGadget : public TFiltreTraitementRequeteHttp {
  MK_CLASSE(TFiltreRequeteInstallGadget);

 public:
  TFiltreRequeteInstallGadget() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override;
};

class TTraitementRequeteInstallGadget : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteInstallGadget);

 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
