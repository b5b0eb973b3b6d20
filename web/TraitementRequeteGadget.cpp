#include "web/TraitementRequeteGadget.h"

#include <exception>

#include "base/BaseXiVlm.h"
#include "http/HttpChaine.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/TypesMIME.h"
#include "platform/Chaines.h"
#include "platform/Flux.h"
#include "tables/people/TableTrv_Eleve.h"
#include "web/I_GestionnaireGadgets.h"
#include "web/JetonGadget.h"

MK_DEFINIR_CLASSE(TTraitementRequeteAppelGadget, TTraitementRequeteAppelFonction, nullptr)
MK_DEFINIR_CLASSE(TFiltreRequeteInstallGadget, TFiltreTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TTraitementRequeteInstallGadget, TTraitementRequeteHttp, nullptr)

namespace {

constexpr ChaineVue kExtensionGadget = u".gadget";

}  // namespace

bool TTraitementRequeteAppelGadget::Verifier(TMkConnexionHttp&, THttpGetFlag&, TReponseHttp&) { return true; }

void TTraitementRequeteAppelGadget::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                    TReponseHttp& AReponse) {
  AReponse.Corps.clear();
  if (const IPtr<IGestionnaireGadgets> gadgets = I_GestionnaireGadgets::GestionnaireGadgets())
    gadgets->TraiterAppelGadget(Champ(AConnexion, u"ParametresGadget"), AReponse.Corps);
}

bool TFiltreRequeteInstallGadget::EstConcernePar(const Chaine& AUrl) {
  ChaineVue chemin(AUrl);
  const size_t requete = chemin.find_first_of(u"?#");
  if (requete != ChaineVue::npos) chemin = chemin.substr(0, requete);
  return chemin.size() >= kExtensionGadget.size() &&
         SameText(chemin.substr(chemin.size() - kExtensionGadget.size()), kExtensionGadget);
}

void TTraitementRequeteInstallGadget::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                      TReponseHttp& AReponse) {
  Chaine texteEspace, utilisateur, texteGenre;
  AConnexion.LireChampFormulaire(u"espace", false, texteEspace);
  AConnexion.LireChampFormulaire(u"utilisateur", false, utilisateur);
  AConnexion.LireChampFormulaire(u"genreGadget", false, texteGenre);
  const uint32_t espace = _THttpChaine::StringToCardinal(texteEspace);
  uint32_t ident = 0;
  try {
    ident = JetonGadget::DechiffrerIdentDeUrl(utilisateur);
  } catch (const std::exception&) {
    // A token altered or made up names nobody; why it does not decipher
    // is no one's business outside.
    AReponse.NotFound();
    return;
  }
  const uint32_t genre = _THttpChaine::StringToCardinal(texteGenre);
  AReponse.TypeMime = TTypesMIME::C_ApplicationGadget();
  AReponse.Corps.clear();

  uint32_t eleve = 0;
  if (espace == Espace_Eleve) {
    if (TBaseXiVlm* base = BaseXiVlm::BaseXiCourante()) eleve = base->XiEleve()->GetNumeroDIdent(ident);
  }
  const IPtr<IGestionnaireGadgets> gadgets = I_GestionnaireGadgets::GestionnaireGadgets();
  if (!gadgets || genre > HttpGadget_InfosDuJour_Eleves) return;
  Chaine nom;
  gadgets->NommerFichierGadget(eleve, nom, static_cast<TypeHttpGadget>(genre));
  if (nom.empty()) return;
  std::unique_ptr<TStream> flux =
      gadgets->GenererFichierGadget(AConnexion.ValeurEntete(u"host"), eleve, nom + u".zip",
                                    static_cast<TypeHttpGadget>(genre), static_cast<TypeGenreEspace>(espace & 0xFF));
  if (flux) AReponse.SetCorpsStream(std::move(flux));
}
