#include "storage/marks/NetTableTrv_InfosBrevetEleve.h"

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_COPIES_STOCKEES(TypeNetInfosBrevetEleve, TypeInfosBrevetEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetInfosBrevetEleveVLMAvant21_0_0, TypeInfosBrevetEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetInfosBrevetEleveVLMAvantTarvik, TypeInfosBrevetEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetInfosBrevetEleveVLMAvant12_0_0, TypeInfosBrevetEleve);
MK_COPIES_STOCKEES_LECTURE(TypeNetInfosBrevetEleveVLMAvant11_0_0, TypeInfosBrevetEleve);

MK_DEFINIR_CLASSE(TConvertisseurTypeAvisBrevetTarvikAvant21, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TNetInfosBrevetEleve, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfosBrevetEleveVLMAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfosBrevetEleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfosBrevetEleveVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetInfosBrevetEleveVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The pupils' table of the grades product below 20 kept the pupils of past
// years; their reader records where each old pupil went under this name.
constexpr char16_t cNetTableTrv_InfosBrevetEleveSeparationEleves[] = u"SeparationEleveHistoriqueVLM";

TXiClientServeur_* NetTableTrv_InfosBrevetEleveEleves(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiEleve() : nullptr;
}
TXiClientServeur_* NetTableTrv_InfosBrevetElevePaliers(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiPalier() : nullptr;
}
TXiClientServeur_* NetTableTrv_InfosBrevetEleveRelations(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiRelationElevePilierDeCompetence() : nullptr;
}
TXiClientServeur_* NetTableTrv_InfosBrevetEleveAvis(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiAvisChefDEtablissement() : nullptr;
}
TXiClientServeur_* NetTableTrv_InfosBrevetEleveNiveaux(TBaseXiTrv* ABase) {
  return ABase != nullptr ? ABase->XiNiveauDAcquisition() : nullptr;
}

// What every form below 21 does: the pupil (required), the opinion handed to
// the converter, the level "P3". False when the row is to be dropped: its
// pupil went to the history (AErreur then says so to the reading loop).
bool NetTableTrv_InfosBrevetEleveAncien(TNetXi* ANetXi, uint32_t AIdent, uint32_t AIdentEleve, TypeAvisBrevet AAvis,
                                        TypeInfosBrevetEleve& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AIdent;
  AArticle.NumeroEleve =
      IdentVersNumero(NetTableTrv_InfosBrevetEleveEleves(base), AIdentEleve, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroAvisChefDEtablissement = 0;
  if (auto* convertisseur = dynamic_cast<TConvertisseurTypeAvisBrevetTarvikAvant21*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_InfosBrevetEleve::cConvertisseurAvisBrevet)))
    convertisseur->AjouterAvis(AIdent, AAvis);
  AArticle.NumeroPalier = (base != nullptr && base->XiPalier() != nullptr) ? base->XiPalier()->NumeroPalierP3() : 0;
  if (AArticle.NumeroEleve != 0) return true;
  // A pupil that is not there is no fault of the record: either it went to
  // the history (and so does its record), or the record stays without pupil.
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurRessourceHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, cNetTableTrv_InfosBrevetEleveSeparationEleves));
  if (separation != nullptr && separation->TranslaterHistorique(AIdentEleve).Historique) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return false;
  }
  return true;
}

uint32_t NetTableTrv_InfosBrevetEleveRelation(TNetXi* ANetXi, uint32_t AIdentRelation, IPtr<IResultat>& AErreur) {
  return IdentVersNumero(NetTableTrv_InfosBrevetEleveRelations(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)),
                         AIdentRelation, false, 0, false, AErreur, ANetXi->GetXi());
}

// Once the old rows are read: a record for every pupil and level that has a
// pillar validation but no record, on that validation when it is the only
// one of its pupil, pillar and level. Failures leave the record missing.
void NetTableTrv_InfosBrevetEleveCreerManquants(TNetXi* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr || base->XiRelationElevePilierDeCompetence() == nullptr || base->XiInfosBrevetEleve() == nullptr)
    return;
  TXiRelationElevePilierDeCompetence* relations = base->XiRelationElevePilierDeCompetence();
  TDynArray<uint32_t> numeros;
  relations->GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    TypeRelationElevePilierDeCompetence relation;
    if (!relations->TryLireArticle(numero, relation)) continue;
    if (base->XiInfosBrevetEleve()->NumeroInfosBrevet(relation.NumeroEleve, relation.NumeroPalier) != 0) continue;
    const uint32_t nombre = relations
                                ->NumerosRelationsDElevePilierPalier(
                                    relation.NumeroEleve, relation.NumeroPilierDeCompetence, relation.NumeroPalier)
                                .Count();
    try {
      IPtr<IServiceInfosBrevetEleve> service;
      ServiceTrv_InfosBrevetEleve::ServiceInfosBrevetEleve(base->Services(), service);
      uint32_t cree = 0;
      service->Creer(relation.NumeroEleve, relation.NumeroPalier, nombre == 1 ? numero : 0, cree);
    } catch (...) {
      // The record stays missing; the base is read all the same.
    }
  }
}

}  // namespace

TConvertisseurTypeAvisBrevetTarvikAvant21::TConvertisseurTypeAvisBrevetTarvikAvant21(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

bool TConvertisseurTypeAvisBrevetTarvikAvant21::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurTypeAvisBrevetTarvikAvant21, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurTypeAvisBrevetTarvikAvant21::AjouterAvis(uint32_t AIdent, TypeAvisBrevet AAvis) {
  if (!FAvis.emplace(AIdent, AAvis).second) throw EListError(LoadResString(rsDoublonsNonAutorises));
}

void TConvertisseurTypeAvisBrevetTarvikAvant21::TraiterPostLecture() {
  if (FBaseXi == nullptr || FBaseXi->XiInfosBrevetEleve() == nullptr || FBaseXi->XiAvisChefDEtablissement() == nullptr)
    return;
  for (const auto& [ident, avis] : FAvis) {
    const uint32_t numero = FBaseXi->XiInfosBrevetEleve()->GetNumeroDIdent(ident);
    // A record dropped while it was read has no opinion to set.
    if (numero == 0) continue;
    const TResourceString* libelle = &rsAvisChefDEtablissementNonRempli;
    if (avis == Avis_Favorable) libelle = &rsAvisChefDEtablissementFavorable;
    if (avis == Avis_Doit_Faire_Ses_Preuves) libelle = &rsAvisChefDEtablissementDoitFaireSesPreuves;
    const uint32_t numeroAvis = FBaseXi->XiAvisChefDEtablissement()->NumeroAvisDeLibelle(LoadResString(*libelle));
    try {
      IPtr<IServiceInfosBrevetEleve> service;
      ServiceTrv_InfosBrevetEleve::ServiceInfosBrevetEleve(FBaseXi->Services(), service);
      service->ModifierAvisChefDEtablissement(numero, numeroAvis);
    } catch (...) {
      // The record keeps no opinion; the base is read all the same.
    }
  }
}

void TNetInfosBrevetEleve::ConvertirDepuisNet(const TypeNetInfosBrevetEleve& ANet, TypeInfosBrevetEleve& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve =
      IdentVersNumero(NetTableTrv_InfosBrevetEleveEleves(base), ANet.IdentEleve, true, 0, false, AErreur, GetXi());
  AArticle.NumeroPalier =
      IdentVersNumero(NetTableTrv_InfosBrevetElevePaliers(base), ANet.IdentPalier, true, 0, false, AErreur, GetXi());
  AArticle.NumeroRelationElevePilier =
      NetTableTrv_InfosBrevetEleveRelation(this, ANet.IdentRelationElevePilier, AErreur);
  AArticle.NumeroAvisChefDEtablissement = IdentVersNumero(
      NetTableTrv_InfosBrevetEleveAvis(base), ANet.IdentAvisChefDEtablissement, false, 0, false, AErreur, GetXi());
  AArticle.NumeroNiveauDAcquisitionSocle = IdentVersNumero(
      NetTableTrv_InfosBrevetEleveNiveaux(base), ANet.IdentNiveauDAcquisitionSocle, false, 0, false, AErreur, GetXi());
}

void TNetInfosBrevetEleve::ConvertirVersNet(const TypeInfosBrevetEleve& AArticle, TypeNetInfosBrevetEleve& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve =
      NumeroVersIdent(NetTableTrv_InfosBrevetEleveEleves(base), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentPalier = NumeroVersIdent(NetTableTrv_InfosBrevetElevePaliers(base), AArticle.NumeroPalier, true, 0, false,
                                     AErreur, GetXi());
  ANet.IdentRelationElevePilier =
      NumeroVersIdent(NetTableTrv_InfosBrevetEleveRelations(base), AArticle.NumeroRelationElevePilier, false, 0, false,
                      AErreur, GetXi());
  ANet.IdentAvisChefDEtablissement = NumeroVersIdent(
      NetTableTrv_InfosBrevetEleveAvis(base), AArticle.NumeroAvisChefDEtablissement, false, 0, false, AErreur, GetXi());
  ANet.IdentNiveauDAcquisitionSocle =
      NumeroVersIdent(NetTableTrv_InfosBrevetEleveNiveaux(base), AArticle.NumeroNiveauDAcquisitionSocle, false, 0,
                      false, AErreur, GetXi());
}

void TNetInfosBrevetEleveVLMAvant21_0_0::ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvant21_0_0& ANet,
                                                            TypeInfosBrevetEleve& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  if (!NetTableTrv_InfosBrevetEleveAncien(this, ANet.Ident, ANet.IdentEleve, ANet.AvisBrevet, AArticle, AErreur))
    return;
  AArticle.NumeroRelationElevePilier =
      NetTableTrv_InfosBrevetEleveRelation(this, ANet.IdentRelationElevePilier, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroNiveauDAcquisitionSocle =
      IdentVersNumero(NetTableTrv_InfosBrevetEleveNiveaux(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)),
                      ANet.IdentNiveauDAcquisitionSocle, false, 0, false, AErreur, GetXi());
}

void TNetInfosBrevetEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvantTarvik& ANet,
                                                            TypeInfosBrevetEleve& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  if (!NetTableTrv_InfosBrevetEleveAncien(this, ANet.Ident, ANet.IdentEleve, ANet.AvisBrevet, AArticle, AErreur))
    return;
  AArticle.NumeroRelationElevePilier =
      NetTableTrv_InfosBrevetEleveRelation(this, ANet.IdentRelationElevePilier, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroNiveauDAcquisitionSocle =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluation(
          InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.AttestationSocleCommun);
}

void TNetInfosBrevetEleveVLMAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  // The old kinds become built-in acquisition levels: they must exist
  // before the first row is converted.
  if (GetBaseXi() != nullptr) GetBaseXi()->InitialiserArticlesInitiaux(TXiNiveauDAcquisition::StaticClass(), false);
}

void TNetInfosBrevetEleveVLMAvantTarvik::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_InfosBrevetEleveCreerManquants(this);
}

void TNetInfosBrevetEleveVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvant12_0_0& ANet,
                                                            TypeInfosBrevetEleve& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  if (!NetTableTrv_InfosBrevetEleveAncien(this, ANet.Ident, ANet.IdentEleve, ANet.AvisBrevet, AArticle, AErreur))
    return;
  AArticle.NumeroRelationElevePilier =
      NetTableTrv_InfosBrevetEleveRelation(this, ANet.IdentRelationElevePilier, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroNiveauDAcquisitionSocle = 0;
}

void TNetInfosBrevetEleveVLMAvant12_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::ApresLecture(AErreur);
  NetTableTrv_InfosBrevetEleveCreerManquants(this);
}

void TNetInfosBrevetEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvant11_0_0& ANet,
                                                            TypeInfosBrevetEleve& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  if (!NetTableTrv_InfosBrevetEleveAncien(this, ANet.Ident, ANet.IdentEleve, ANet.AvisBrevet, AArticle, AErreur))
    return;
  AArticle.NumeroRelationElevePilier = 0;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroNiveauDAcquisitionSocle = 0;
}

TNetXi* TInstanciateurInfosBrevetEleve::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetInfosBrevetEleve>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetInfosBrevetEleveVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetInfosBrevetEleveVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetInfosBrevetEleveVLMAvantTarvik>())});
  if (classe == ClasseNetXi<TNetInfosBrevetEleve>() && VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetInfosBrevetEleveVLMAvant21_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiInfosBrevetEleve::StaticClass(), u"INFOSBREVETELEVE", u".IBE",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {9, 0, 1, 0}));
  if (netXi != nullptr && VersionInferieure(ANetBase, {21}))
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_InfosBrevetEleve::cConvertisseurAvisBrevet,
                                               new TConvertisseurTypeAvisBrevetTarvikAvant21(BaseXiTrv(ANetBase)));
  return netXi;
}
