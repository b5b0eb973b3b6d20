#include "storage/forecast/NetTableTrv_ServicePrevisionnel.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/timetable/TableTrv_Ponderation.h"

MK_COPIES_STOCKEES(TypeNetServicePrevisionnel, TypeServicePrevisionnel);

MK_DEFINIR_CLASSE(TNetServicePrevisionnel, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetServicePrevisionnelQELAvant1600, TNetXiTrv, nullptr)

namespace NetTableTrv_ServicePrevisionnelInterne {

template <class TTable>
TXiClientServeur_* Table(TNetXiTrv* ANetXi, TTable* (TBaseXiTrv::*AAcces)() const) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>((base->*AAcces)()) : nullptr;
}

bool LectureBaseComplete(TNetXiTrv* ANetXi) {
  TNetBase* netBase = ANetXi->GetNetBase();
  return netBase != nullptr && ((netBase->GetOperationsEnCours() >> onb_Lecture) & 1U) != 0;
}

// The fields of both formats read alike (everything but the parent and the
// discipline).
template <class TNet>
void Lire(TNetXiTrv* ANetXi, const TNet& ANet, TypeServicePrevisionnel& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.EstPere = ANet.EstPere;
  AArticle.EstRegroupement = ANet.EstRegroupement;
  AArticle.Desactive = ANet.Desactive;
  AArticle.NombreDeFils = ANet.NombreDeFils;
  AArticle.Effectif = ANet.Effectif;
  // The durations are unaligned in the packed record: read by value.
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.DureeClasse = LireNonAligne<TypeDuree>(octets + offsetof(TNet, DureeClasse));
  AArticle.DureeDedoublee = LireNonAligne<TypeDuree>(octets + offsetof(TNet, DureeDedoublee));
  AArticle.DureeReduite = LireNonAligne<TypeDuree>(octets + offsetof(TNet, DureeReduite));
  AArticle.ModaliteDElection = static_cast<TypeModaliteDElection>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.ModaliteDElection,
                               static_cast<uint8_t>(TypeModaliteDElection::Extra) + 1, u"ModaliteDElection"));
  AArticle.CreationManuelle = ANet.CreationManuelle;
}

// The parent: every service created while the rule applies is a parent of
// itself (the after-read step sets its own number); otherwise the stored
// parent, not required.
template <class TNet>
void LirePere(TNetXiTrv* ANetXi, const TNet& ANet, bool AForcerPere, TypeServicePrevisionnel& AArticle,
              IPtr<IResultat>& AErreur) {
  if (AForcerPere) {
    AArticle.EstPere = true;
    AArticle.NumeroServicePere = 0;
  } else {
    AArticle.NumeroServicePere = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiServicePrevisionnel),
                                                 ANet.IdentServicePere, false, 0, false, AErreur, ANetXi->GetXi());
  }
}

}  // namespace NetTableTrv_ServicePrevisionnelInterne

template <class TParent>
void TNetServicePrevisionnel_Base<TParent>::ApresLectureArticle(void*, uint32_t ANumero, IPtr<IResultat>& AErreur,
                                                                void* AArticle) {
  AErreur.reset();
  if (AArticle == nullptr || ANumero == 0) return;
  const auto& lu = *static_cast<const TypeServicePrevisionnel*>(AArticle);
  if (!lu.EstPere) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiServicePrevisionnel* table = base != nullptr ? base->XiServicePrevisionnel() : nullptr;
  if (table == nullptr) return;
  TypeServicePrevisionnel copie = lu;
  copie.NumeroServicePere = ANumero;
  table->Modifier(ANumero, copie);
}

template class TNetServicePrevisionnel_Base<
    TNetXiTrvType<TypeServicePrevisionnel, TypeNetServicePrevisionnel, &TypeInfo_TypeNetServicePrevisionnel>>;
template class TNetServicePrevisionnel_Base<TNetXiTrvTypeAncien<
    TypeServicePrevisionnel, TypeNetServicePrevisionnelQELAvant1600, &TypeInfo_TypeNetServicePrevisionnelQELAvant1600>>;

void TNetServicePrevisionnel::ConvertirDepuisNet(const TypeNetServicePrevisionnel& ANet,
                                                 TypeServicePrevisionnel& AArticle, IPtr<IResultat>& AErreur,
                                                 uint8_t AGenre) {
  using namespace NetTableTrv_ServicePrevisionnelInterne;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  Lire(this, ANet, AArticle, AErreur);
  LirePere(this, ANet, NetCommandeDeGenre(AGenre) == TypeNetCommande::C && LectureBaseComplete(this), AArticle,
           AErreur);
  AArticle.NumeroAlignementMatiere =
      IdentVersNumero(Table(this, &TBaseXiTrv::XiAlignementMatierePrevisionnel), ANet.IdentAlignementMatiere, false, 0,
                      false, AErreur, proprietaire);
  AArticle.NumeroDiscipline = IdentVersNumero(Table(this, &TBaseXiTrv::XiDiscipline), ANet.IdentDiscipline, false, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroClassePrev = IdentVersNumero(Table(this, &TBaseXiTrv::XiClassePrev), ANet.IdentClassePrev, true, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroMatiere =
      IdentVersNumero(Table(this, &TBaseXiTrv::XiMatiere), ANet.IdentMatiere, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroPonderation = IdentVersNumero(Table(this, &TBaseXiTrv::XiPonderation), ANet.IdentPonderation, false, 0,
                                               false, AErreur, proprietaire);
}

void TNetServicePrevisionnel::ConvertirVersNet(const TypeServicePrevisionnel& AArticle,
                                               TypeNetServicePrevisionnel& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                               uint8_t) {
  using namespace NetTableTrv_ServicePrevisionnelInterne;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  auto* octets = reinterpret_cast<uint8_t*>(&ANet);
  std::memcpy(octets + offsetof(TypeNetServicePrevisionnel, DureeClasse), &AArticle.DureeClasse, sizeof(TypeDuree));
  std::memcpy(octets + offsetof(TypeNetServicePrevisionnel, DureeDedoublee), &AArticle.DureeDedoublee,
              sizeof(TypeDuree));
  std::memcpy(octets + offsetof(TypeNetServicePrevisionnel, DureeReduite), &AArticle.DureeReduite, sizeof(TypeDuree));
  ANet.ModaliteDElection = static_cast<uint8_t>(AArticle.ModaliteDElection);
  ANet.IdentAlignementMatiere =
      NumeroVersIdent(Table(this, &TBaseXiTrv::XiAlignementMatierePrevisionnel), AArticle.NumeroAlignementMatiere,
                      false, 0, false, AErreur, proprietaire);
  ANet.IdentDiscipline = NumeroVersIdent(Table(this, &TBaseXiTrv::XiDiscipline), AArticle.NumeroDiscipline, false, 0,
                                         false, AErreur, proprietaire);
  ANet.IdentClassePrev = NumeroVersIdent(Table(this, &TBaseXiTrv::XiClassePrev), AArticle.NumeroClassePrev, true, 0,
                                         false, AErreur, proprietaire);
  ANet.IdentMatiere = NumeroVersIdent(Table(this, &TBaseXiTrv::XiMatiere), AArticle.NumeroMatiere, true, 0, false,
                                      AErreur, proprietaire);
  ANet.IdentServicePere = NumeroVersIdent(Table(this, &TBaseXiTrv::XiServicePrevisionnel), AArticle.NumeroServicePere,
                                          false, 0, false, AErreur, proprietaire);
  ANet.IdentPonderation = NumeroVersIdent(Table(this, &TBaseXiTrv::XiPonderation), AArticle.NumeroPonderation, false, 0,
                                          false, AErreur, proprietaire);
}

void TNetServicePrevisionnelQELAvant1600::ConvertirDepuisNet(const TypeNetServicePrevisionnelQELAvant1600& ANet,
                                                             TypeServicePrevisionnel& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t AGenre) {
  using namespace NetTableTrv_ServicePrevisionnelInterne;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  Lire(this, ANet, AArticle, AErreur);
  LirePere(this, ANet, NetCommandeDeGenre(AGenre) == TypeNetCommande::C, AArticle, AErreur);
  AArticle.NumeroAlignementMatiere =
      IdentVersNumero(Table(this, &TBaseXiTrv::XiAlignementMatierePrevisionnel), ANet.IdentAlignementMatiere, false, 0,
                      false, AErreur, proprietaire);
  // These bases named "no discipline" by the discipline with an empty name.
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const uint32_t discipline = IdentVersNumero(Table(this, &TBaseXiTrv::XiDiscipline), ANet.IdentDiscipline, true, 0,
                                              false, AErreur, proprietaire);
  const uint32_t sansNom =
      base != nullptr && base->XiDiscipline() != nullptr ? base->XiDiscipline()->GetDisciplineSansNom() : 0;
  AArticle.NumeroDiscipline = discipline != sansNom ? discipline : 0;
  AArticle.NumeroClassePrev = IdentVersNumero(Table(this, &TBaseXiTrv::XiClassePrev), ANet.IdentClassePrev, true, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroMatiere =
      IdentVersNumero(Table(this, &TBaseXiTrv::XiMatiere), ANet.IdentMatiere, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroPonderation = IdentVersNumero(Table(this, &TBaseXiTrv::XiPonderation), ANet.IdentPonderation, false, 0,
                                               false, AErreur, proprietaire);
}

TNetXi* TInstanciateurServicePrevisionnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetServicePrevisionnel>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetServicePrevisionnelQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiServicePrevisionnel::StaticClass(), u"SERVICEPREVISIONNEL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
