#include "storage/timetable/NetTableTrv_Cours.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "storage/common/ConvertisseurCoursVLMAvantTarvik.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

MK_COPIES_STOCKEES(TypeNetCours, TypeCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetCoursAvantTarvik, TypeCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetCoursQELAvant1600, TypeCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetCoursVLMAvant20_0_0, TypeCours);
MK_COPIES_STOCKEES_LECTURE(TypeNetCoursVLMAvant11_0_0, TypeCours);

MK_DEFINIR_CLASSE(TNetCours, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoursQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoursQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoursVLMAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoursVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// A stored one-byte enumeration of the course, checked against its range.
template <class E>
E NetTableTrvCoursEnumeration(TNetXi* ANetXi, IPtr<IResultat>& AErreur, E AValeur, const TTypeInfo& ATypeInfo,
                              const char16_t* AChamp) {
  return static_cast<E>(ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AValeur),
                                                 static_cast<uint8_t>(ATypeInfo.Max + 1), AChamp));
}

// The seven references of a course, from their stored idents.
void NetTableTrvCoursReferences(TNetXiTrv* ANetXi, uint32_t AIdentLibelle, uint32_t AIdentMatiere, uint32_t AIdentSite,
                                uint32_t AIdentPonderation, uint32_t AIdentAlternance, uint32_t AIdentModalite,
                                uint32_t AIdentCalendrier, TypeCours& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* xi = ANetXi->GetXi();
  const auto table = [base](auto* (TBaseXiTrv::*AAcces)() const) -> TXiClientServeur_* {
    return base != nullptr ? (base->*AAcces)() : nullptr;
  };
  AArticle.NumeroLibelle =
      IdentVersNumero(table(&TBaseXiTrv::XiLibelleCours), AIdentLibelle, false, 0, false, AErreur, xi);
  AArticle.NumeroMatiere = IdentVersNumero(table(&TBaseXiTrv::XiMatiere), AIdentMatiere, true, 0, false, AErreur, xi);
  AArticle.NumeroSite = IdentVersNumero(table(&TBaseXiTrv::XiSite), AIdentSite, false, 0, false, AErreur, xi);
  AArticle.NumeroPonderation =
      IdentVersNumero(table(&TBaseXiTrv::XiPonderation), AIdentPonderation, true, 0, false, AErreur, xi);
  AArticle.NumeroAlternance =
      IdentVersNumero(table(&TBaseXiTrv::XiAlternance), AIdentAlternance, true, 0, false, AErreur, xi);
  AArticle.NumeroModalite =
      IdentVersNumero(table(&TBaseXiTrv::XiModalite), AIdentModalite, true, 0, false, AErreur, xi);
  AArticle.NumeroCalendrier =
      IdentVersNumero(table(&TBaseXiTrv::XiCalendrier), AIdentCalendrier, false, 0, false, AErreur, xi);
}

// The fields the current record and the two timetable records share.
template <class TStocke>
void NetTableTrvCoursCommun(TNetXiTrv* ANetXi, const TStocke& ANet, TypeCours& AArticle, IPtr<IResultat>& AErreur) {
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.StatutCours = NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeStatutCours(ANet.StatutCours),
                                                     TypeInfo_TypeStatutCours, u"StatutCours");
  AArticle.Etat =
      NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeEtatCours(ANet.Etat), TypeInfo_TypeEtatCours, u"Etat");
  AArticle.Periode = NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeGenrePeriode(ANet.Periode),
                                                 TypeInfo_TypeGenrePeriode, u"Periode");
  AArticle.RaisonEchec = NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeRaisonEchec(ANet.RaisonEchec),
                                                     TypeInfo_TypeRaisonEchec, u"RaisonEchec");
  AArticle.ModeRepartition = NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeModeRepartition(ANet.ModeRepartition),
                                                         TypeInfo_TypeModeRepartition, u"ModeRepartition");
  AArticle.ModeRepartitionReel =
      NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeModeRepartition(ANet.ModeRepartitionReel),
                                  TypeInfo_TypeModeRepartition, u"ModeRepartitionReel");
  AArticle.Parente = NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeParenteCours(ANet.Parente),
                                                 TypeInfo_TypeParenteCours, u"Parente");
  AArticle.NumeroCoursPere = 0;
  AArticle.ModaliteDElection =
      NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeModaliteDElection(ANet.ModaliteDElection),
                                  TypeInfo_TypeModaliteDElection, u"ModaliteDElection");
  AArticle.StatusExportationViraMel =
      NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeStatusExportationViraMel(ANet.StatusExportationViraMel),
                                  TypeInfo_TypeStatusExportationViraMel, u"StatusExportationViraMel");
  AArticle.StatutExportationSTSWEB =
      NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeStatutExportationSTSWEB(ANet.StatutExportationSTSWEB),
                                  TypeInfo_TypeStatutExportationSTSWEB, u"StatutExportationSTSWEB");
  AArticle.ImpressionSeancesProfs =
      NetTableTrvCoursEnumeration(ANetXi, AErreur, TypeImpSeancesProfs(ANet.ImpressionSeancesProfs),
                                  TypeInfo_TypeImpSeancesProfs, u"ImpressionSeancesProfs");
  NetTableTrvCoursReferences(ANetXi, ANet.IdentLibelle, ANet.IdentMatiere, ANet.IdentSite, ANet.IdentPonderation,
                             ANet.IdentAlternance, ANet.IdentModalite, ANet.IdentCalendrier, AArticle, AErreur);
}

// The father the course links give the course ANumero: the parent of its
// link, the course itself when no link names it as a child.
uint32_t NetTableTrvCoursPereDesLiens(TBaseXiTrv* ABase, uint32_t ANumero) {
  TXiRelationCours* relations = ABase->XiRelationCours();
  return relations != nullptr ? relations->NumeroCoursPere(ANumero) : ANumero;
}

// After a course is read: its father rebuilt from the course links, and the
// table's highest course identifier raised to the course's.
void NetTableTrvCoursApresLecture(TNetXiTrv* ANetXi, uint32_t ANumero) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiCours* cours = base != nullptr ? base->XiCours() : nullptr;
  TypeCours article;
  if (cours == nullptr || ANumero == 0 || !cours->TryLireArticle(ANumero, article)) return;
  if (article.Parente == CoursFils) {
    const uint32_t pere = NetTableTrvCoursPereDesLiens(base, ANumero);
    if (pere != ANumero && pere != article.NumeroCoursPere) {
      article.NumeroCoursPere = pere;
      cours->ModifierArticle(ANumero, article);
    }
  } else {
    article.NumeroCoursPere = ANumero;
    cours->ModifierArticle(ANumero, article);
  }
  cours->SignalerIdentifiantCours(article.IdentifiantCours);
}

// The council president of an old timetable council course, handed to the
// council-president converter (which ignores a president 0).
void NetTableTrvCoursPresident(TNetXi* ANetXi, uint8_t AStatut, uint32_t AIdentPresident, uint32_t AIdentCours) {
  if (AStatut != ConseilDeClasse) return;
  TConvertisseurPresidentsConseilsQELAvantTarvik::AjouterCours(ANetXi, AIdentPresident, AIdentCours);
}

// The rows an old grades course refers to, put in place before the courses
// are read.
void NetTableTrvCoursArticlesInitiaux(TBaseXi* ABase) {
  if (ABase == nullptr) return;
  for (TClass classe : {TXiAlternance::StaticClass(), TXiSite::StaticClass(), TXiSalle::StaticClass(),
                        TXiPonderation::StaticClass(), TXiModalite::StaticClass()})
    ABase->InitialiserArticlesInitiaux(classe, false);
}

// The class, group and room of an old grades course, for the
// course-resources converter; nothing without one.
void NetTableTrvCoursRessources(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentClasse, uint32_t AIdentGroupe,
                                const Chaine& ALibelleSalle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* xi = ANetXi->GetXi();
  const uint32_t classe =
      IdentVersNumero(base != nullptr ? base->XiClasse() : nullptr, AIdentClasse, false, 0, false, AErreur, xi);
  const uint32_t groupe =
      IdentVersNumero(base != nullptr ? base->XiGroupe() : nullptr, AIdentGroupe, false, 0, false, AErreur, xi);
  auto* convertisseur = dynamic_cast<TConvertisseurCoursVLMAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, TConvertisseurCoursVLMAvantTarvik::cNom));
  if (convertisseur != nullptr) convertisseur->AjouterRessources(AIdent, classe, ALibelleSalle, groupe);
}

}  // namespace

namespace NetTableTrv_Cours {

TypeStatutCours StatutDeAncienStatut(uint8_t AAncienStatut) {
  switch (static_cast<TypeOldStatutCours>(AAncienStatut)) {
    case TypeOldStatutCours::CoursAnnule: return EnseignementAnnule;
    case TypeOldStatutCours::CoursRemplacement: return EnseignementRemplacement;
    case TypeOldStatutCours::CoursPermanence: return EnseignementPermanence;
    default: return EnseignementNormal;
  }
}

}  // namespace NetTableTrv_Cours

void TNetCours::ConvertirDepuisNet(const TypeNetCours& ANet, TypeCours& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvCoursCommun(this, ANet, AArticle, AErreur);
  AArticle.IdentQeL = ANet.IdentQEL;
}

void TNetCours::ConvertirVersNet(const TypeCours& AArticle, TypeNetCours& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                 uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* xi = GetXi();
  const auto table = [base](auto* (TBaseXiTrv::*AAcces)() const) -> TXiClientServeur_* {
    return base != nullptr ? (base->*AAcces)() : nullptr;
  };
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentQEL = AArticle.IdentQeL;
  ANet.IdentLibelle =
      NumeroVersIdent(table(&TBaseXiTrv::XiLibelleCours), AArticle.NumeroLibelle, false, 0, false, AErreur, xi);
  ANet.IdentMatiere =
      NumeroVersIdent(table(&TBaseXiTrv::XiMatiere), AArticle.NumeroMatiere, true, 0, false, AErreur, xi);
  ANet.IdentSite = NumeroVersIdent(table(&TBaseXiTrv::XiSite), AArticle.NumeroSite, false, 0, false, AErreur, xi);
  ANet.IdentPonderation =
      NumeroVersIdent(table(&TBaseXiTrv::XiPonderation), AArticle.NumeroPonderation, true, 0, false, AErreur, xi);
  ANet.IdentAlternance =
      NumeroVersIdent(table(&TBaseXiTrv::XiAlternance), AArticle.NumeroAlternance, true, 0, false, AErreur, xi);
  ANet.IdentModalite =
      NumeroVersIdent(table(&TBaseXiTrv::XiModalite), AArticle.NumeroModalite, true, 0, false, AErreur, xi);
  ANet.IdentCalendrier =
      NumeroVersIdent(table(&TBaseXiTrv::XiCalendrier), AArticle.NumeroCalendrier, false, 0, false, AErreur, xi);
}

void TNetCours::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>&, void*) {
  NetTableTrvCoursApresLecture(this, ANumero);
}

void TNetCours::SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiCours* cours = base != nullptr ? base->XiCours() : nullptr;
  TypeCours article;
  if (AGenre != GMA_Suppression && cours != nullptr && ANumero != 0 && cours->TryLireArticle(ANumero, article)) {
    cours->SignalerIdentifiantCours(article.IdentifiantCours);
    if (article.NumeroCoursPere == 0) {
      article.NumeroCoursPere = NetTableTrvCoursPereDesLiens(base, ANumero);
      cours->ModifierArticle(ANumero, article);
    }
  }
  TNetXiTrvType::SignalerChangementArticle(AGenre, ANumero, AArticle);
}

void TNetCoursQELAvantTarvik::ConvertirDepuisNet(const TypeNetCoursAvantTarvik& ANet, TypeCours& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvCoursCommun(this, ANet, AArticle, AErreur);
  NetTableTrvCoursPresident(this, static_cast<uint8_t>(ANet.StatutCours), ANet.IdentPresident, ANet.Ident);
}

void TNetCoursQELAvantTarvik::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>&, void*) {
  NetTableTrvCoursApresLecture(this, ANumero);
}

void TNetCoursQELAvant1600::ConvertirDepuisNet(const TypeNetCoursQELAvant1600& ANet, TypeCours& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvCoursCommun(this, ANet, AArticle, AErreur);
  NetTableTrvCoursPresident(this, static_cast<uint8_t>(ANet.StatutCours), ANet.IdentPresident, ANet.Ident);
}

void TNetCoursQELAvant1600::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>&, void*) {
  NetTableTrvCoursApresLecture(this, ANumero);
}

void TNetCoursVLMAvant20_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrvCoursArticlesInitiaux(GetBaseXi());
}

void TNetCoursVLMAvant20_0_0::ConvertirDepuisNet(const TypeNetCoursVLMAvant20_0_0& ANet, TypeCours& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.IdentQeL = ANet.IdentQEL;
  AArticle.Periode =
      NetTableTrvCoursEnumeration(this, AErreur, TypeGenrePeriode(ANet.Periode), TypeInfo_TypeGenrePeriode, u"Periode");
  AArticle.StatutCours = NetTableTrv_Cours::StatutDeAncienStatut(ANet.StatutCours);
  AArticle.NumeroMatiere = IdentVersNumero(base != nullptr ? base->XiMatiere() : nullptr, ANet.IdentMatiere, true, 0,
                                           false, AErreur, GetXi());
  AArticle.DomainePotentiel = AArticle.DomaineCours;
  AArticle.Etat = TypeEtatCours::Pose;
  AArticle.Parente = CoursSimple;
  AArticle.NumeroCoursPere = 0;
  const TypeChaineCourte30 salle = ANet.LibelleSalle;
  NetTableTrvCoursRessources(this, ANet.Ident, ANet.IdentClasse, ANet.IdentGroupe, salle.EnChaine(), AErreur);
}

void TNetCoursVLMAvant20_0_0::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>&, void*) {
  NetTableTrvCoursApresLecture(this, ANumero);
}

void TNetCoursVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrvCoursArticlesInitiaux(GetBaseXi());
}

void TNetCoursVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCoursVLMAvant11_0_0& ANet, TypeCours& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.IdentQeL = ANet.IdentQEL;
  AArticle.Periode =
      NetTableTrvCoursEnumeration(this, AErreur, TypeGenrePeriode(ANet.Periode), TypeInfo_TypeGenrePeriode, u"Periode");
  const TypeDomaineHebdomadaire domaineCours = ANet.DomaineCours;
  const TypeDomaineHebdomadaire domaineAppel = ANet.DomaineAppel;
  const TypeDomaineHebdomadaire domaineAppelSaisieProf = ANet.DomaineAppelSaisieProf;
  AArticle.DomaineCours = TypeDomaine(domaineCours);
  AArticle.DomaineAppel = TypeDomaine(domaineAppel);
  AArticle.DomaineAppelSaisieProf = TypeDomaine(domaineAppelSaisieProf);
  AArticle.StatutCours = NetTableTrv_Cours::StatutDeAncienStatut(ANet.StatutCours);
  AArticle.NumeroMatiere = IdentVersNumero(base != nullptr ? base->XiMatiere() : nullptr, ANet.IdentMatiere, true, 0,
                                           false, AErreur, GetXi());
  NetTableTrvCoursRessources(this, ANet.Ident, ANet.IdentClasse, ANet.IdentGroupe, ANet.LibelleSalle.EnChaine(),
                             AErreur);
}

void TNetCoursVLMAvant11_0_0::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>&, void*) {
  NetTableTrvCoursApresLecture(this, ANumero);
}

TNetXi* TInstanciateurCours::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetCours>(),
                                           {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetCoursQELAvant1600>()),
                                            FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetCoursQELAvantTarvik>()),
                                            FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCoursVLMAvant11_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetCoursVLMAvant20_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiCours::StaticClass(), u"COURS", u".COU",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {20})) {
    TBaseXiTrv* base = BaseXiTrv(ANetBase);
    if (base != nullptr)
      ConvertisseursNetXiTrv::AjouterTranslateur(netXi, TConvertisseurCoursVLMAvantTarvik::cNom,
                                                 new TConvertisseurCoursVLMAvantTarvik(base));
  }
  return netXi;
}
