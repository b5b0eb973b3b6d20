#include "storage/people/NetTableTrv_PrecisionDroit.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/Erreur.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_COPIES_STOCKEES(TypeNetPrecisionDroit, TypePrecisionDroit);

MK_DEFINIR_CLASSE(TNetPrecisionDroit, TNetXiTrv, nullptr)

namespace {

// The table of a holder kind; nil for a kind out of range.
TXiClientServeur_* NetTableTrv_PrecisionDroitTablePour(TBaseXiTrv* ABase, uint8_t AGenre) {
  switch (AGenre) {
    case GPDP_GroupeUtilisateur:
      return ABase->XiCopieGroupeUtilisateur();
    case GPDP_Utilisateur:
      return ABase->XiCopieUtilisateur();
    case GPDP_ProfilProfesseur:
      return ABase->XiAutorisationProfesseur();
    case GPDP_Professeur:
      return ABase->XiProfesseur();
    default:
      return nullptr;
  }
}

// The table of an object kind; nil for a kind out of range.
TXiClientServeur_* NetTableTrv_PrecisionDroitTableSur(TBaseXiTrv* ABase, uint8_t AGenre) {
  switch (AGenre) {
    case GPDS_Cours:
      return ABase->XiCours();
    case GPDS_Salle:
      return ABase->XiSalle();
    default:
      return nullptr;
  }
}

IPtr<IResultat> NetTableTrv_PrecisionDroitHorsBornes(uint8_t AGenre) {
  return NouvelleErreur(
      Format(LoadResString(rsStockageValeurHorsBornesGenrePrecisionDroitPour), {static_cast<int32_t>(AGenre)}));
}

}  // namespace

void TNetPrecisionDroit::ConvertirDepuisNet(const TypeNetPrecisionDroit& ANet, TypePrecisionDroit& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  const auto pour = LireNonAligne<TypeNetPrecisionDroitPour>(octets + offsetof(TypeNetPrecisionDroit, NetPour));
  const auto sur = LireNonAligne<TypeNetPrecisionDroitSur>(octets + offsetof(TypeNetPrecisionDroit, NetSur));
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Genre = static_cast<TypeGenrePrecisionDroit>(
      ValeurEnumerationStockee(this, AErreur, ANet.Genre, GPD_SuppressionCours + 1, u"Genre"));
  // The holder: found directly in the table of its kind, none when missing.
  AErreur.reset();
  AArticle.Pour.Genre = static_cast<TypeGenrePrecisionDroitPour>(pour.Genre);
  AArticle.Pour.NumeroPour = 0;
  try {
    TXiClientServeur_* tablePour = NetTableTrv_PrecisionDroitTablePour(base, pour.Genre);
    if (tablePour == nullptr) {
      // A kind the enumeration lacks must not stay in the row: no table
      // answers for it.
      AArticle.Pour.Genre = GPDP_GroupeUtilisateur;
      AErreur = NetTableTrv_PrecisionDroitHorsBornes(pour.Genre);
    } else {
      AArticle.Pour.NumeroPour = tablePour->GetNumeroDIdent(pour.IdentPour);
    }
  } catch (const Exception&) {
    AArticle.Pour.NumeroPour = 0;
    AErreur = NetTableTrv_PrecisionDroitHorsBornes(pour.Genre);
  }
  // The object: a required reference in the table of its kind; a kind the
  // enumeration lacks is reported and leaves no object.
  AArticle.Sur.NumeroSur = 0;
  AArticle.Sur.Genre = static_cast<TypeGenrePrecisionDroitSur>(
      ValeurEnumerationStockee(this, AErreur, sur.Genre, GPDS_Salle + 1, u"NetSur.Genre"));
  if (TXiClientServeur_* tableSur = NetTableTrv_PrecisionDroitTableSur(base, sur.Genre))
    AArticle.Sur.NumeroSur = IdentVersNumero(tableSur, sur.IdentSur, true, 0, false, AErreur, GetXi());
}

void TNetPrecisionDroit::ConvertirVersNet(const TypePrecisionDroit& AArticle, TypeNetPrecisionDroit& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  auto* octets = reinterpret_cast<uint8_t*>(&ANet);
  CopierChampsVersNet(AArticle, ANet);
  ANet.Genre = static_cast<uint8_t>(AArticle.Genre);
  TypeNetPrecisionDroitPour pour{};
  pour.Genre = static_cast<uint8_t>(AArticle.Pour.Genre);
  if (TXiClientServeur_* tablePour = NetTableTrv_PrecisionDroitTablePour(base, pour.Genre))
    pour.IdentPour = tablePour->GetIdentDeNumero(AArticle.Pour.NumeroPour);
  else
    AErreur = NetTableTrv_PrecisionDroitHorsBornes(pour.Genre);
  TypeNetPrecisionDroitSur sur{};
  sur.Genre = static_cast<uint8_t>(AArticle.Sur.Genre);
  if (TXiClientServeur_* tableSur = NetTableTrv_PrecisionDroitTableSur(base, sur.Genre))
    sur.IdentSur = NumeroVersIdent(tableSur, AArticle.Sur.NumeroSur, true, 0, false, AErreur, GetXi());
  std::memcpy(octets + offsetof(TypeNetPrecisionDroit, NetPour), &pour, sizeof pour);
  std::memcpy(octets + offsetof(TypeNetPrecisionDroit, NetSur), &sur, sizeof sur);
}

TNetXi* TInstanciateurPrecisionDroit::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Bases kept in one file per table cannot hold it.
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ClasseNetXi<TNetPrecisionDroit>(), TXiPrecisionDroit::StaticClass(),
                                     u"PRECISIONDROIT", TypeNumerosVersion({20, 0, 0, 0}));
}
