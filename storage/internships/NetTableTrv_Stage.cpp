#include "storage/internships/NetTableTrv_Stage.h"

#include <memory>

#include "base/BaseXiTrv.h"
#include "foundation/ClasseFinalisable.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_RelationStageProfesseur.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"

MK_COPIES_STOCKEES(TypeNetStage, TypeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetStageVLMAvantTarvik, TypeStage);
MK_COPIES_STOCKEES_LECTURE(TypeNetStageVLMAvant12_0_0, TypeStage);

namespace {

// The pupils' history separation of a grades base below 20.
constexpr char16_t kNetTableTrvStageSeparationEleves[] = u"SeparationEleveHistoriqueVLM";

// The recorded teachers live for the whole run; the finaliser list frees them.
MappingCardinalCardinal* gNetTableTrvStageProfesseurs = nullptr;

class TNetTableTrvStageFinalisation : public TClasseFinalisable {
 public:
  static void Finaliser() {
    MappingCardinalCardinal* professeurs = gNetTableTrvStageProfesseurs;
    gNetTableTrvStageProfesseurs = nullptr;
    delete professeurs;
  }
};

// The fields every format shares once the state and the detailed subject
// are known: the five references and the plain copies.
void NetTableTrvStageCommun(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEleve, uint32_t AIdentSession,
                            uint32_t AIdentOffre, uint32_t AIdentEntreprise, uint32_t AIdentSujet, uint8_t AEtat,
                            Boolean ASignatureConvention, TypeStage& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* xi = ANetXi->GetXi();
  AArticle.Ident = AIdent;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdentEleve, true, 0, false, AErreur, xi);
  AArticle.NumeroSessionDeStage = IdentVersNumero(base->XiSessionDeStage(), AIdentSession, true, 0, false, AErreur, xi);
  AArticle.NumeroOffreDeStage = IdentVersNumero(base->XiOffreDeStage(), AIdentOffre, false, 0, false, AErreur, xi);
  AArticle.NumeroEntreprise = IdentVersNumero(base->XiEntreprise(), AIdentEntreprise, true, 0, false, AErreur, xi);
  AArticle.NumeroSujetDeStage = IdentVersNumero(base->XiSujetDeStage(), AIdentSujet, true, 0, false, AErreur, xi);
  AArticle.Etat = static_cast<TypeEtatStage>(
      ValeurEnumerationStockee(ANetXi, AErreur, AEtat, static_cast<uint8_t>(ST_Termine) + 1, u"Etat"));
  AArticle.SignatureConvention = ASignatureConvention;
}

// The grades product's records below 12 once read.
template <class TNet>
void NetTableTrvStageVLM(TNetXiTrv* ANetXi, const TNet& ANet, TypeStage& AArticle, IPtr<IResultat>& AErreur) {
  NetTableTrv_Stage::EnregistrerDatesStage(ANetXi, ANet.Ident, ANet.DateDebut, ANet.DateFin);
  NetTableTrvStageCommun(ANetXi, ANet.Ident, ANet.IdentEleve, ANet.IdentSessionDeStage, ANet.IdentOffreDeStage,
                         ANet.IdentEntreprise, ANet.IdentSujetDeStage, ANet.Etat, ANet.SignatureConvention, AArticle,
                         AErreur);
  TNetTexteVlmAvant1200::TexteDIdent(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi), ANet.IdentSujetDetaille,
                                     AArticle.SujetDetaille, ANetXi->GetXi());
  if (AArticle.NumeroEleve == 0) TNetStage::VerifierEleveHistorique(ANetXi, ANet.IdentEleve, AErreur);
}

}  // namespace

// ---- Dates converter

MK_DEFINIR_CLASSE(TConvertisseurDatesStageVLMAvantTarvik, TObjetInterfacable, nullptr)

TConvertisseurDatesStageVLMAvantTarvik::TConvertisseurDatesStageVLMAvantTarvik(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

bool TConvertisseurDatesStageVLMAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurDatesStageVLMAvantTarvik, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurDatesStageVLMAvantTarvik::AjouterDates(uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin) {
  FDates.insert_or_assign(AIdent, TypeIntervalDatetime::Create(ADateDebut, ADateFin));
}

void TConvertisseurDatesStageVLMAvantTarvik::TraiterPostLecture() {
  if (FBaseXi == nullptr || FBaseXi->XiStage() == nullptr || FBaseXi->XiDatesStage() == nullptr) return;
  for (const auto& [ident, dates] : FDates) {
    const uint32_t numero = FBaseXi->XiStage()->GetNumeroDIdent(ident);
    // An internship that was not loaded has no dates to keep.
    if (numero == 0) continue;
    try {
      TypeDatesStage ligne;
      FBaseXi->XiDatesStage()->InitialiserArticle(ligne);
      ligne.NumeroStage = numero;
      ligne.DateDebut = dates.DateDebut;
      ligne.DateFin = dates.DateFin;
      FBaseXi->XiDatesStage()->Creer(&ligne);
    } catch (...) {
      // The internship stays without dates; the others still get theirs.
    }
  }
}

// ---- Unit state

namespace NetTableTrv_Stage {

void EnregistrerDatesStage(TNetXi* ANetXi, uint32_t AIdent, TDateTime ADateDebut, TDateTime ADateFin) {
  if (auto* convertisseur = dynamic_cast<TConvertisseurDatesStageVLMAvantTarvik*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, cConvertisseurDatesStage)))
    convertisseur->AjouterDates(AIdent, ADateDebut, ADateFin);
}

MappingCardinalCardinal& ProfesseursDesStages() {
  if (gNetTableTrvStageProfesseurs == nullptr) {
    gNetTableTrvStageProfesseurs = new MappingCardinalCardinal();
    gNetTableTrvStageProfesseurs->Initialiser(false);
    TClasseFinalisable::EnregistrerFinalisation<TNetTableTrvStageFinalisation>();
  }
  return *gNetTableTrvStageProfesseurs;
}

}  // namespace NetTableTrv_Stage

// ---- Current format

MK_DEFINIR_CLASSE(TNetStage, TNetXiTrv, nullptr)

void TNetStage::ConvertirDepuisNet(const TypeNetStage& ANet, TypeStage& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvStageCommun(this, ANet.Ident, ANet.IdentEleve, ANet.IdentSessionDeStage, ANet.IdentOffreDeStage,
                         ANet.IdentEntreprise, ANet.IdentSujetDeStage, static_cast<uint8_t>(ANet.Etat & 0xFF),
                         ANet.SignatureConvention, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetStage::ConvertirVersNet(const TypeStage& AArticle, TypeNetStage& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                 uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* xi = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, xi);
  ANet.IdentSessionDeStage =
      NumeroVersIdent(base->XiSessionDeStage(), AArticle.NumeroSessionDeStage, true, 0, false, AErreur, xi);
  ANet.IdentOffreDeStage =
      NumeroVersIdent(base->XiOffreDeStage(), AArticle.NumeroOffreDeStage, false, 0, false, AErreur, xi);
  ANet.IdentEntreprise = NumeroVersIdent(base->XiEntreprise(), AArticle.NumeroEntreprise, true, 0, false, AErreur, xi);
  ANet.IdentSujetDeStage =
      NumeroVersIdent(base->XiSujetDeStage(), AArticle.NumeroSujetDeStage, true, 0, false, AErreur, xi);
  ANet.Etat = static_cast<uint32_t>(AArticle.Etat);
}

void TNetStage::CreerRelationsStageProfesseur(TBaseXiTrv* ABaseXi) {
  if (ABaseXi == nullptr) return;
  MappingCardinalCardinal& professeurs = NetTableTrv_Stage::ProfesseursDesStages();
  IPtr<IServiceRelationStageProfesseur> service;
  try {
    ServiceTrv_RelationStageProfesseur::ServiceRelationStageProfesseur(ABaseXi->Services(), service);
  } catch (...) {
    // Without the service no relation can be made: the internships stay
    // without teacher.
    return;
  }
  for (const uint32_t stage : professeurs.Clefs(false, false)) {
    try {
      uint32_t numeroCree = 0;
      service->Creer(stage, professeurs.Valeur(stage), numeroCree);
    } catch (...) {
      // This internship stays without teacher; the next pair is taken.
    }
  }
}

void TNetStage::VerifierEleveHistorique(TNetXi* ANetXi, uint32_t AIdentEleve, IPtr<IResultat>& AErreur) {
  // The missing pupil is not an error of this row: either it went to the
  // pupils' history, and the internship goes with it, or the internship is
  // kept without pupil.
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurRessourceHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, kNetTableTrvStageSeparationEleves));
  if (separation != nullptr && separation->TranslaterHistorique(AIdentEleve).Historique)
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

// ---- Grades product

MK_DEFINIR_CLASSE(TNetStageVLMAvantTarvik, TNetXiTrv, nullptr)

void TNetStageVLMAvantTarvik::ConvertirDepuisNet(const TypeNetStageVLMAvantTarvik& ANet, TypeStage& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_Stage::EnregistrerDatesStage(this, ANet.Ident, ANet.DateDebut, ANet.DateFin);
  NetTableTrvStageCommun(this, ANet.Ident, ANet.IdentEleve, ANet.IdentSessionDeStage, ANet.IdentOffreDeStage,
                         ANet.IdentEntreprise, ANet.IdentSujetDeStage, static_cast<uint8_t>(ANet.Etat & 0xFF),
                         ANet.SignatureConvention, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

MK_DEFINIR_CLASSE(TNetStageVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetStageVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetStageVLMAvant12_0_0& ANet, TypeStage& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvStageVLM(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

MK_DEFINIR_CLASSE(TNetStageVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetStageVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetStageVLMAvant11_0_0& ANet, TypeStage& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrvStageVLM(this, ANet, AArticle, AErreur);
  AArticle.DateInterruption = 0;
}

void TNetStageVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur,
                                                  void*) {
  AErreur.reset();
  const auto* stocke = static_cast<const TypeNetStageVLMAvant11_0_0*>(AAdresseStocke);
  const uint32_t identProfesseur = stocke->IdentProfesseur;
  if (ANumero == 0 || identProfesseur == 0) return;
  const uint32_t professeur = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiProfesseur(),
                                              identProfesseur, false, 0, false, AErreur, GetXi());
  if (professeur != 0) NetTableTrv_Stage::ProfesseursDesStages().Associer(ANumero, professeur);
}

TNetXi* TInstanciateurStage::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetStage>(),
                                           {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetStageVLMAvant11_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetStageVLMAvant12_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetStageVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiStage::StaticClass(), u"STAGE", u".STA",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
  // A new reading starts with no teacher recorded, whatever the product.
  NetTableTrv_Stage::ProfesseursDesStages().Initialiser(false);
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {20}))
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_Stage::cConvertisseurDatesStage,
                                               new TConvertisseurDatesStageVLMAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
