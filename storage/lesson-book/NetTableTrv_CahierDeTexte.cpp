#include "storage/lesson-book/NetTableTrv_CahierDeTexte.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

MK_COPIES_STOCKEES(TypeNetCahierDeTexte, TypeCahierDeTexte);

MK_DEFINIR_CLASSE(TNetCahierDeTexte, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCahierDeTexteVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCahierDeTexteVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCahierDeTexteVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

uint32_t NetTableTrvCahierDeTexteCours(TNetXiTrv* ANetXi, uint32_t AIdentCours, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return IdentVersNumero(base != nullptr ? base->XiCours() : nullptr, AIdentCours, true, 0, false, AErreur,
                         ANetXi->GetXi());
}

// The fields the three old formats share.
void NetTableTrvCahierDeTexteAncien(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentCours,
                                    const TypeDomaine& ADomaine, Boolean APublie, TypeCahierDeTexte& AArticle,
                                    IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.NumeroCours = NetTableTrvCahierDeTexteCours(ANetXi, AIdentCours, AErreur);
  AArticle.Domaine = ADomaine;
  AArticle.Publie = APublie;
}

// The content of an old entry, through the contents' service; its failures
// are swallowed (the entry stays without content).
void NetTableTrvCahierDeTexteCreerContenu(TNetXiTrv* ANetXi, uint32_t ANumero, uint32_t AIdentCategorie,
                                          const Chaine& ATitre, const Chaine& ATexte, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr) return;
  const uint32_t categorie =
      IdentVersNumero(base->XiCategorieCahierDeTexte(), AIdentCategorie, false, 0, false, AErreur, ANetXi->GetXi());
  try {
    IPtr<IServiceContenuDeCours> service;
    ServiceTrv_ContenuDeCours::ServiceContenuDeCours(base->Services(), service);
    uint32_t numeroCree = 0;
    service->CreerDeCahierDeTexte(ANumero, categorie, ATitre, ATexte, numeroCree);
  } catch (...) {
    // The entry is kept without its content.
  }
}

// Below 12: the content's text is the old text of ident AIdentContenu.
void NetTableTrvCahierDeTexteContenuAvant12(TNetXiTrv* ANetXi, uint32_t ANumero, const Chaine& ATitre,
                                            uint32_t AIdentCategorie, uint32_t AIdentContenu, bool AEnHtml,
                                            IPtr<IResultat>& AErreur) {
  if (ATitre.empty() && AIdentCategorie == 0 && AIdentContenu == 0) return;
  Chaine texte;
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi), AIdentContenu, texte,
                                     ANetXi->GetXi());
  if (AEnHtml && !texte.empty()) texte = NetTableTrv_CahierDeTexte::EnHtml(texte);
  NetTableTrvCahierDeTexteCreerContenu(ANetXi, ANumero, AIdentCategorie, ATitre, texte, AErreur);
}

}  // namespace

namespace NetTableTrv_CahierDeTexte {

Chaine EnHtml(const Chaine& ATexte) {
  return u"<html>\r\n<head></head><body>\r\n<div>" + ATexte + u"</div>\r\n</body></html>";
}

}  // namespace NetTableTrv_CahierDeTexte

void TNetCahierDeTexte::ConvertirDepuisNet(const TypeNetCahierDeTexte& ANet, TypeCahierDeTexte& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCours = NetTableTrvCahierDeTexteCours(this, ANet.IdentCours, AErreur);
}

void TNetCahierDeTexte::ConvertirVersNet(const TypeCahierDeTexte& AArticle, TypeNetCahierDeTexte& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCours = NumeroVersIdent(base != nullptr ? base->XiCours() : nullptr, AArticle.NumeroCours, true, 0, false,
                                    AErreur, GetXi());
}

void TNetCahierDeTexteVLMAvantTarvik::ConvertirDepuisNet(const TypeNetCahierDeTexteVLMAvantTarvik& ANet,
                                                         TypeCahierDeTexte& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  NetTableTrvCahierDeTexteAncien(this, ANet.Ident, ANet.IdentCours, ANet.Domaine, ANet.Publie, AArticle, AErreur);
}

void TNetCahierDeTexteVLMAvantTarvik::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                          IPtr<IResultat>& AErreur, void*) {
  const auto& stocke = *static_cast<const TypeNetCahierDeTexteVLMAvantTarvik*>(AAdresseStocke);
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (stocke.Ident == 0 || ANumero == 0 || base == nullptr) return;
  if (stocke.DateVisa > 0 || stocke.IdentPersonnel != 0) {
    TypeVisaCahierDeTexte visa{};
    if (TXiVisaCahierDeTexte* visas = base->XiVisaCahierDeTexte()) visas->InitialiserArticle(visa);
    visa.NumeroCahierDeTexte = ANumero;
    visa.DateVisa = stocke.DateVisa;
    if (stocke.IdentPersonnel != 0) {
      visa.GenreIndividu = tGI_Personnel;
      visa.NumeroIndividu =
          IdentVersNumero(base->XiPersonnel(), stocke.IdentPersonnel, true, 0, false, AErreur, GetXi());
    } else {
      visa.GenreIndividu = tGI_Administratif;
    }
    try {
      IPtr<IServiceVisaCahierDeTexte> service;
      ServiceTrv_VisaCahierDeTexte::ServiceVisaCahierDeTexte(base->Services(), service);
      uint32_t numeroCree = 0;
      service->CreerSurModele(visa, numeroCree);
    } catch (...) {
      // The entry is kept without its visa.
    }
  }
  if (!stocke.Titre.empty() || !stocke.Contenu.empty() || stocke.IdentCategorie != 0)
    NetTableTrvCahierDeTexteCreerContenu(this, ANumero, stocke.IdentCategorie, stocke.Titre, stocke.Contenu, AErreur);
}

void TNetCahierDeTexteVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetCahierDeTexteVLMAvant12_0_0& ANet,
                                                         TypeCahierDeTexte& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeDomaine domaine = ANet.Domaine;
  NetTableTrvCahierDeTexteAncien(this, ANet.Ident, ANet.IdentCours, domaine, ANet.Publie, AArticle, AErreur);
}

void TNetCahierDeTexteVLMAvant12_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                          IPtr<IResultat>& AErreur, void*) {
  const auto& stocke = *static_cast<const TypeNetCahierDeTexteVLMAvant12_0_0*>(AAdresseStocke);
  if (stocke.Ident == 0 || ANumero == 0) return;
  const TypeChaineCourte255 titre = stocke.Titre;
  NetTableTrvCahierDeTexteContenuAvant12(this, ANumero, titre.EnChaine(), stocke.IdentCategorie, stocke.IdentContenu,
                                         false, AErreur);
}

void TNetCahierDeTexteVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCahierDeTexteVLMAvant11_0_0& ANet,
                                                         TypeCahierDeTexte& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeDomaineHebdomadaire semaines = ANet.Domaine;
  NetTableTrvCahierDeTexteAncien(this, ANet.Ident, ANet.IdentCours, TypeDomaine(semaines), ANet.Publie, AArticle,
                                 AErreur);
}

void TNetCahierDeTexteVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero,
                                                          IPtr<IResultat>& AErreur, void*) {
  const auto& stocke = *static_cast<const TypeNetCahierDeTexteVLMAvant11_0_0*>(AAdresseStocke);
  if (stocke.Ident == 0 || ANumero == 0) return;
  NetTableTrvCahierDeTexteContenuAvant12(this, ANumero, stocke.Titre.EnChaine(), stocke.IdentCategorie,
                                         stocke.IdentContenu, true, AErreur);
}

TNetXi* TInstanciateurCahierDeTexte::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCahierDeTexte>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCahierDeTexteVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetCahierDeTexteVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetCahierDeTexteVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiCahierDeTexte::StaticClass(), u"CAHIERDETEXTE", u".CDC",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
