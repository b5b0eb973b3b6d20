#include "storage/settings/NetParametresTrv_QELAvantTarvik.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Duree.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Format.h"
#include "storage/settings/NetParametresTrv_Grille.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/settings/Type_ParametresLectureAutoQeL.h"

MK_DEFINIR_CLASSE(TNetParametresQELAvantTarvik, TNetParametresBaseTarvik, nullptr)

namespace {

constexpr char16_t kNetParametresQELAvantTarvikTag[] = u"QEL";

// Offsets of the raw grid record.
constexpr int32_t kNetParametresQELGrillePlacesParSequence = 4;
constexpr int32_t kNetParametresQELGrilleSequencesParJour = 8;
constexpr int32_t kNetParametresQELGrillePlaceDemiPension = 28;
constexpr int32_t kNetParametresQELGrilleHeuresPleines = 32;
constexpr int32_t kNetParametresQELGrilleSemaines = 33;

// Offsets of the raw automatic-import record.
constexpr int32_t kNetParametresQELImportFrequence = 0;
constexpr int32_t kNetParametresQELImportHeure = 8;
constexpr int32_t kNetParametresQELImportIntervalle = 16;
constexpr int32_t kNetParametresQELImportRepertoire = 20;
constexpr int32_t kNetParametresQELImportRepertoireCapacite = 255;
constexpr int32_t kNetParametresQELImportDates = 280;
constexpr int32_t kNetParametresQELImportNombreDates = 7;
constexpr int32_t kNetParametresQELImportMessages = 336;
constexpr int32_t kNetParametresQELImportProchain = 344;
constexpr int32_t kNetParametresQELImportDe = 352;

// An enumeration byte out of its range means the stream is not where it
// should be: the read stops with a clear error rather than keep a value the
// program does not know.
uint8_t NetParametresQELEnumeration(uint8_t AValeur, uint8_t ADernier, const char16_t* AChamp) {
  if (AValeur > ADernier)
    throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(
        Format(LoadResString(rsStockageValeurParametreAncienInconnue), {static_cast<int32_t>(AValeur), AChamp}))));
  return AValeur;
}

}  // namespace

TNetParametresQELAvantTarvik::TNetParametresQELAvantTarvik(TNetBase* ANetBase)
    : TNetParametresBaseTarvik(ANetBase, nullptr, kNetParametresQELAvantTarvikTag) {}

void TNetParametresQELAvantTarvik::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  TParametresGrille* grille = GetBaseXiTrv()->ParametresGrille();
  const bool avant12 = VersionInferieureA({12});
  if (avant12) {
    grille->SetGrilleImposeeParQEL(LireB(AFormatter));
    grille->SetPremierJourSemaine(LireC(AFormatter));
    LireGrille(AFormatter);
  }
  LireSemaines(AFormatter);
  if (avant12) grille->SetAvecHeuresPleinesApresMidi(LireB(AFormatter));
  LireImportAuto(AFormatter);
  if (avant12) grille->SetDureeSequence(TypeDuree::DepuisReel(static_cast<double>(LireC(AFormatter)) / 1440.0));
}

void TNetParametresQELAvantTarvik::Ecrire(IFormatter*) {
  throw EWriteError(Format(LoadResString(rsStockageGroupeParametresAncienNonEcrit), {GetNom()}));
}

void TNetParametresQELAvantTarvik::LireGrille(IFormatter* AFormatter) {
  TParametresGrille* grille = GetBaseXiTrv()->ParametresGrille();
  if (VersionInferieureA({11})) {
    uint8_t brut[cTailleGrilleBrute];
    LireR(AFormatter, brut, cTailleGrilleBrute);
    const auto sequences = LireNonAligne<int32_t>(brut + kNetParametresQELGrilleSequencesParJour);
    const auto places = LireNonAligne<int32_t>(brut + kNetParametresQELGrillePlacesParSequence);
    const auto place = static_cast<uint32_t>(LireNonAligne<int32_t>(brut + kNetParametresQELGrillePlaceDemiPension));
    TNetParametresGrille::AppliquerTailleLue(grille, static_cast<uint32_t>(places), static_cast<uint32_t>(sequences));
    TypeDrapeauxSemaines semaines{};
    std::memcpy(semaines.data(), brut + kNetParametresQELGrilleSemaines, semaines.size());
    AppliquerSemaines(semaines);
    grille->SetAvecHeuresPleinesApresMidi(brut[kNetParametresQELGrilleHeuresPleines] != 0);
    grille->SetDemiPensionDebutFin(place, place);
    grille->SetPlaceDemiJourneeAbsence(place);
  } else if (VersionInferieureA({12})) {
    VerifierCanary(AFormatter);
    uint32_t c[8];
    for (uint32_t& valeur : c) valeur = LireC(AFormatter);
    VerifierCanary(AFormatter);
    TNetParametresGrille::AppliquerTailleLue(grille, c[1], c[2]);
    grille->SetDemiPensionDebutFin(c[7], c[7]);
    grille->SetPlaceDemiJourneeAbsence(c[7]);
  }
}

void TNetParametresQELAvantTarvik::LireSemaines(IFormatter* AFormatter) {
  TypeDrapeauxSemaines semaines{};
  for (uint8_t& semaine : semaines) {
    VerifierCanary(AFormatter);
    semaine = LireOctet(AFormatter);
    VerifierCanary(AFormatter);
  }
  AppliquerSemaines(semaines);
}

void TNetParametresQELAvantTarvik::AppliquerSemaines(const TypeDrapeauxSemaines& ASemaines) {
  TypeDomaine premier;
  TypeDomaine second;
  for (uint32_t semaine = 1; semaine <= cNombreSemaines; ++semaine)
    (ASemaines[semaine - 1] != 0 ? premier : second).Inclure(static_cast<uint8_t>(semaine));
  TParametresAnnee* annee = GetBaseXiTrv()->ParametresAnnee();
  annee->SetDomaineFrequence(TypeFrequencePlace::QZ1, premier);
  annee->SetDomaineFrequence(TypeFrequencePlace::QZ2, second);
}

void TNetParametresQELAvantTarvik::LireImportAuto(IFormatter* AFormatter) {
  if (!VersionInferieureA({20})) return;
  TParametresTachesAuto* taches = GetBaseXiTrv()->ParametresTachesAuto();
  TypeParametresLectureAutoQeL lecture = taches->GetParametresLectureAutoQeL();
  if (VersionInferieureA({11})) {
    uint8_t brut[cTailleImportAutoBrut];
    LireR(AFormatter, brut, cTailleImportAutoBrut);
    lecture.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(NetParametresQELEnumeration(
        brut[kNetParametresQELImportFrequence], FA_Permanente, u"FrequenceDActivation"));
    lecture.HeureImport = LireNonAligne<double>(brut + kNetParametresQELImportHeure);
    lecture.IntervalleDImport = LireNonAligne<uint32_t>(brut + kNetParametresQELImportIntervalle);
    lecture.RepertoireDeLecture =
        ChaineCourte::ChaineCourteAnsiEnChaine(brut + kNetParametresQELImportRepertoire,
                                               kNetParametresQELImportRepertoireCapacite);
    for (int32_t i = 0; i < kNetParametresQELImportNombreDates; ++i)
      lecture.DateGenerationQeL[i] = LireNonAligne<double>(brut + kNetParametresQELImportDates + 8 * i);
    lecture.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoQel::CardinalEnEnsemble(
        LireNonAligne<uint16_t>(brut + kNetParametresQELImportMessages));
    lecture.DateTimeProchainImportAutoQeL = LireNonAligne<double>(brut + kNetParametresQELImportProchain);
    lecture.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(
        NetParametresQELEnumeration(brut[kNetParametresQELImportDe], TI_GK, u"ImportAutomatiqueDe"));
  } else {
    VerifierCanary(AFormatter);
    lecture.FrequenceDActivation = static_cast<TypeFrequenceDActivation>(NetParametresQELEnumeration(
        static_cast<uint8_t>(LireC(AFormatter) & 0xFF), FA_Permanente, u"FrequenceDActivation"));
    lecture.HeureImport = LireD(AFormatter);
    lecture.IntervalleDImport = LireC(AFormatter);
    lecture.RepertoireDeLecture = LireT(AFormatter);
    for (int32_t i = 0; i < kNetParametresQELImportNombreDates; ++i) lecture.DateGenerationQeL[i] = LireD(AFormatter);
    lecture.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoQel::CardinalEnEnsemble(LireC(AFormatter));
    lecture.DateTimeProchainImportAutoQeL = LireD(AFormatter);
    lecture.ImportAutomatiqueDe = static_cast<TypeImportAutomatique>(NetParametresQELEnumeration(
        static_cast<uint8_t>(LireC(AFormatter) & 0xFF), TI_GK, u"ImportAutomatiqueDe"));
    VerifierCanary(AFormatter);
  }
  taches->SetParametresLectureAutoQeL(lecture);
}
