#include "storage/people/NetTableTrv_AutorisationProfesseur.h"

#include <algorithm>
#include <utility>

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/RessourcesTablesReference.h"

MK_COPIES_STOCKEES(TypeNetAutorisationProfesseur, TypeAutorisationProfesseur);
MK_COPIES_STOCKEES_LECTURE(TypeNetAutorisationProfesseurAvant21_0_0, TypeAutorisationProfesseur);

MK_DEFINIR_CLASSE(TNetAutorisationProfesseur, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurAvant21_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurVLMAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurQELAvant16_0_2_4, TNetAutorisationProfesseurQELAvant20_0_0, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurQELAvant16_0_2, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAutorisationProfesseurVLMAvant10_0_1, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxAutorisationProfesseur, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

using NetTableTrv_AutorisationProfesseurIntervalle = std::pair<int, int>;

// The members of each set that the timetable product still knows; from
// the first forced member on, every member is granted.
constexpr NetTableTrv_AutorisationProfesseurIntervalle kNetTableTrv_AutorisationProfesseurConnus1[] = {{1, 106},
                                                                                                       {110, 142}};
constexpr NetTableTrv_AutorisationProfesseurIntervalle kNetTableTrv_AutorisationProfesseurConnus2[] = {
    {1, 118},   {120, 125}, {127, 127}, {133, 134}, {136, 137}, {139, 140},
    {142, 144}, {146, 159}, {162, 169}, {176, 179}};
constexpr int kNetTableTrv_AutorisationProfesseurForce1 = 152;
constexpr int kNetTableTrv_AutorisationProfesseurForce2 = 180;

// The default block's members.
constexpr NetTableTrv_AutorisationProfesseurIntervalle kNetTableTrv_AutorisationProfesseurDefaut1[] = {
    {1, 2},     {6, 6},     {8, 9},     {11, 12},   {14, 15},   {17, 18},   {20, 20},   {24, 25},
    {27, 28},   {47, 52},   {59, 61},   {68, 71},   {78, 81},   {97, 97},   {116, 116}, {118, 118},
    {124, 124}, {128, 129}, {134, 135}, {139, 139}, {152, 255}};
constexpr NetTableTrv_AutorisationProfesseurIntervalle kNetTableTrv_AutorisationProfesseurDefaut2[] = {
    {1, 7},     {31, 31},   {65, 67},   {80, 80},   {89, 89},   {91, 91},   {93, 93},   {97, 97},
    {99, 99},   {110, 110}, {116, 116}, {133, 134}, {136, 137}, {139, 139}, {142, 144}, {146, 146},
    {162, 164}, {166, 166}, {177, 178}, {180, 255}};

constexpr size_t kNetTableTrv_AutorisationProfesseurTailleSet = 32;

template <size_t N>
bool NetTableTrv_AutorisationProfesseurDans(int AMembre,
                                            const NetTableTrv_AutorisationProfesseurIntervalle (&AIntervalles)[N]) {
  for (const auto& [debut, fin] : AIntervalles) {
    if (AMembre >= debut && AMembre <= fin) return true;
  }
  return false;
}

size_t NetTableTrv_AutorisationProfesseurOctet(int ASet, int AMembre) {
  return static_cast<size_t>(ASet) * kNetTableTrv_AutorisationProfesseurTailleSet + static_cast<size_t>(AMembre / 8);
}

void NetTableTrv_AutorisationProfesseurMettre(TypeAutorisationQel& AAutQel, int ASet, int AMembre, bool APresent) {
  uint8_t& octet = AAutQel[NetTableTrv_AutorisationProfesseurOctet(ASet, AMembre)];
  const uint8_t bit = static_cast<uint8_t>(1u << (AMembre % 8));
  octet = APresent ? static_cast<uint8_t>(octet | bit) : static_cast<uint8_t>(octet & ~bit);
}

// The stored origin, on four bytes: a value beyond one byte is as unknown
// as any other.
TypeOrigineCreationAutorisationProfesseur NetTableTrv_AutorisationProfesseurOrigine(TNetXi* ANetXi,
                                                                                    IPtr<IResultat>& AErreur,
                                                                                    uint32_t AOrigine) {
  const uint8_t origine = AOrigine > 0xFF ? 0xFF : static_cast<uint8_t>(AOrigine);
  return static_cast<TypeOrigineCreationAutorisationProfesseur>(
      ValeurEnumerationStockee(ANetXi, AErreur, origine, OCAPr_Pre_Profil2 + 1, u"OrigineCreation"));
}

// What every format of the grades product below 12 shares: the origin from
// the label, the default rights block, the disconnection of a new profile.
void NetTableTrv_AutorisationProfesseurAncienVLM(uint32_t AIdent, const Chaine& ALibelle,
                                                 TypeAutorisationProfesseur& AArticle) {
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.OrigineCreation = NetTableTrv_AutorisationProfesseur::OrigineCreationDeLibelle(ALibelle);
  AArticle.AutQel = NetTableTrv_AutorisationProfesseur::AutQelParDefaut();
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = 1800;
  AArticle.OngletsPublies = {};
}

}  // namespace

namespace NetTableTrv_AutorisationProfesseur {

TypeAutorisationQel BlocAutQel(const TypeAutorisationQel& AAutQel) {
  TypeAutorisationQel bloc(AAutQel.begin(), AAutQel.begin() + std::min(AAutQel.size(), kTailleAutQel));
  bloc.resize(kTailleAutQel, 0);
  return bloc;
}

bool MembreAutQel(const TypeAutorisationQel& AAutQel, int ASet, int AMembre) {
  if (ASet < 0 || ASet > 1 || AMembre < 0 || AMembre > 255) return false;
  const size_t octet = NetTableTrv_AutorisationProfesseurOctet(ASet, AMembre);
  return octet < AAutQel.size() && (AAutQel[octet] & (1u << (AMembre % 8))) != 0;
}

void NormaliserAutQel(TypeAutorisationQel& AAutQel) {
  AAutQel = BlocAutQel(AAutQel);
  for (int membre = 0; membre <= 255; ++membre) {
    NetTableTrv_AutorisationProfesseurMettre(
        AAutQel, 0, membre,
        membre >= kNetTableTrv_AutorisationProfesseurForce1 ||
            (MembreAutQel(AAutQel, 0, membre) &&
             NetTableTrv_AutorisationProfesseurDans(membre, kNetTableTrv_AutorisationProfesseurConnus1)));
    NetTableTrv_AutorisationProfesseurMettre(
        AAutQel, 1, membre,
        membre >= kNetTableTrv_AutorisationProfesseurForce2 ||
            (MembreAutQel(AAutQel, 1, membre) &&
             NetTableTrv_AutorisationProfesseurDans(membre, kNetTableTrv_AutorisationProfesseurConnus2)));
  }
}

void DernierTraitementAutQel(TypeAutorisationQel& AAutQel) {
  NormaliserAutQel(AAutQel);
  NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 179, false);
  NormaliserAutQel(AAutQel);
}

void MigrerAutQel(TypeAutorisationQel& AAutQel) {
  NormaliserAutQel(AAutQel);
  // Right 80 of the second set came to cover 81 and 167, and 89 brought 177.
  if (!MembreAutQel(AAutQel, 1, 80)) {
    NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 81, false);
    NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 167, false);
  } else if (MembreAutQel(AAutQel, 1, 89)) {
    NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 177, true);
  }
  if (MembreAutQel(AAutQel, 1, 81)) {
    NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 81, false);
    if (MembreAutQel(AAutQel, 1, 177)) NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 167, true);
  }
  NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 168, false);
  NetTableTrv_AutorisationProfesseurMettre(AAutQel, 1, 169, false);
  DernierTraitementAutQel(AAutQel);
}

TypeAutorisationQel AutQelParDefaut() {
  TypeAutorisationQel bloc(kTailleAutQel, 0);
  for (int membre = 0; membre <= 255; ++membre) {
    NetTableTrv_AutorisationProfesseurMettre(
        bloc, 0, membre, NetTableTrv_AutorisationProfesseurDans(membre, kNetTableTrv_AutorisationProfesseurDefaut1));
    NetTableTrv_AutorisationProfesseurMettre(
        bloc, 1, membre, NetTableTrv_AutorisationProfesseurDans(membre, kNetTableTrv_AutorisationProfesseurDefaut2));
  }
  // First integer 0, second integer 1 (little-endian).
  bloc[68] = 1;
  NormaliserAutQel(bloc);
  return bloc;
}

void ConvertirBloc10_0_1(const TypeAutorisationModeEnseignant10_0_1& AAncien, TypeAutorisationModeEnseignant& ANouveau) {
  // The block below 10.0.1 is the one below 11 without its internship part.
  TypeNetAutorisationModeEnseignantVLMAvant11 bloc{};
  bloc.SaisieNotes = AAncien.SaisieNotes;
  bloc.CreationSousService = AAncien.CreationSousService;
  bloc.AccesServiceAutreProfs = AAncien.AccesServiceAutreProfs;
  bloc.MasquerAppreciation = AAncien.MasquerAppreciation;
  bloc.AccesOrientation = AAncien.AccesOrientation;
  bloc.AccesDossierEleve = AAncien.AccesDossierEleve;
  bloc.AccesStage = AAncien.AccesStage;
  bloc.AccesFicheInfirmerie = AAncien.AccesFicheInfirmerie;
  bloc.AccesDossierVieScolaire = AAncien.AccesDossierVieScolaire;
  bloc.AccesPhotoEleve = AAncien.AccesPhotoEleve;
  bloc.AccesHistorique = AAncien.AccesHistorique;
  bloc.AccesToutBulletin = AAncien.AccesToutBulletin;
  bloc.AccesAgenda = AAncien.AccesAgenda;
  bloc.AccesMenu = AAncien.AccesMenu;
  bloc.AccesAssistantSaisie = AAncien.AccesAssistantSaisie;
  bloc.AccesCorrecteurOrthographique = AAncien.AccesCorrecteurOrthographique;
  bloc.AutAbsence = AAncien.AutAbsence;
  bloc.AutPunition = AAncien.AutPunition;
  bloc.AutSanction = AAncien.AutSanction;
  bloc.AutCahierDeTexte = AAncien.AutCahierDeTexte;
  bloc.AutProfPrincipal = AAncien.AutProfPrincipal;
  bloc.ImportTessarin = AAncien.ImportTessarin;
  bloc.DeciderReceptionMailParents = AAncien.DeciderReceptionMailParents;
  bloc.AutNet = AAncien.AutNet;
  bloc.AccesNotesEtDevoirs = AAncien.AccesNotesEtDevoirs;
  bloc.ModifierFicheService = AAncien.ModifierFicheService;
  bloc.ModifCoefGeneral = AAncien.ModifCoefGeneral;
  bloc.AccesTrombinoProf = AAncien.AccesTrombinoProf;
  bloc.SaisirB2i = AAncien.SaisirB2i;
  bloc.SaisirNiveauA2 = AAncien.SaisirNiveauA2;
  bloc.AccesEmploiDuTemps = AAncien.AccesEmploiDuTemps;
  bloc.AccesFicheResponsables = AAncien.AccesFicheResponsables;
  ConvertirModeEnseignantVLMAvant11(bloc, ANouveau);
  // The guardians' form was then part of the pupil's file.
  ANouveau.AccesFicheResponsables = AAncien.AccesDossierEleve;
  ANouveau.AutStage = {};
}

TypeOrigineCreationAutorisationProfesseur OrigineCreationDeLibelle(const Chaine& ALibelle) {
  if (AnsiSameText(ALibelle, u"Profil 1")) return OCAPr_Pre_Profil1;
  if (AnsiSameText(ALibelle, u"Profil 2")) return OCAPr_Pre_Profil2;
  return OCAPr_Utilisateur;
}

}  // namespace NetTableTrv_AutorisationProfesseur

// ---- Current format

void TNetAutorisationProfesseur::ConvertirDepuisNet(const TypeNetAutorisationProfesseur& ANet,
                                                    TypeAutorisationProfesseur& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_AutorisationProfesseurOrigine(this, AErreur, ANet.OrigineCreation);
}

// ---- Old formats

void TNetAutorisationProfesseurAvant21_0_0::ConvertirDepuisNet(const TypeNetAutorisationProfesseurAvant21_0_0& ANet,
                                                               TypeAutorisationProfesseur& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_AutorisationProfesseurOrigine(this, AErreur, ANet.OrigineCreation);
  ConvertirModeEnseignantAvant21(ANet.AutModeEnseignant, AArticle.AutModeEnseignant);
  ConvertirModeEnseignantAvant21(ANet.AutInternet, AArticle.AutInternet);
  // The tabs of these versions are not today's: none is published.
  AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurVLMAvant20_0_0::ConvertirDepuisNet(
    const TypeNetAutorisationProfesseurVLMAvant20_0_0& ANet, TypeAutorisationProfesseur& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_AutorisationProfesseur;
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = NetTableTrv_AutorisationProfesseurOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Libelle = ANet.Libelle;
  AArticle.AutTessarin = ANet.AutTessarin;
  ConvertirModeEnseignantVLMAvant20(ANet.AutModeEnseignant, AArticle.AutModeEnseignant);
  ConvertirModeEnseignantVLMAvant20(ANet.AutInternet, AArticle.AutInternet);
  if (ANet.AutQel.empty()) {
    AArticle.AutQel = AutQelParDefaut();
  } else {
    AArticle.AutQel = ANet.AutQel;
    MigrerAutQel(AArticle.AutQel);
  }
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = 1800;
  AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurQELAvant20_0_0::ConvertirDepuisNet(
    const TypeNetAutorisationProfesseurQELAvant20_0_0& ANet, TypeAutorisationProfesseur& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = NetTableTrv_AutorisationProfesseurOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Libelle = ANet.Libelle;
  ConvertirTessarinQELAvant20(ANet.AutTessarin, AArticle.AutTessarin);
  ConvertirModeEnseignantQELAvant20(ANet.AutModeEnseignant, AArticle.AutModeEnseignant);
  ConvertirModeEnseignantQELAvant20(ANet.AutInternet, AArticle.AutInternet);
  AArticle.AutQel = ANet.AutQel;
  TraiterAutQel(AArticle.AutQel);
  AArticle.DeconnexionAuto = ANet.DeconnexionAuto;
  AArticle.DelaiDeconnexion = ANet.DelaiDeconnexion;
  AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurQELAvant20_0_0::TraiterAutQel(TypeAutorisationQel& AAutQel) {
  NetTableTrv_AutorisationProfesseur::DernierTraitementAutQel(AAutQel);
}

void TNetAutorisationProfesseurQELAvant16_0_2_4::TraiterAutQel(TypeAutorisationQel& AAutQel) {
  NetTableTrv_AutorisationProfesseur::MigrerAutQel(AAutQel);
}

void TNetAutorisationProfesseurQELAvant16_0_2::ConvertirDepuisNet(
    const TypeNetAutorisationProfesseurQELAvant16_0_2& ANet, TypeAutorisationProfesseur& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.OrigineCreation = NetTableTrv_AutorisationProfesseurOrigine(this, AErreur, ANet.OrigineCreation);
  AArticle.Libelle = ANet.Libelle;
  ConvertirTessarinQELAvant20(ANet.AutTessarin, AArticle.AutTessarin);
  ConvertirModeEnseignantQELAvant20(ANet.AutModeEnseignant, AArticle.AutModeEnseignant);
  ConvertirModeEnseignantQELAvant20(ANet.AutInternet, AArticle.AutInternet);
  AArticle.AutQel = ANet.AutQel;
  NetTableTrv_AutorisationProfesseur::MigrerAutQel(AArticle.AutQel);
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = 1800;
  AArticle.OngletsPublies = {};
}

void TNetAutorisationProfesseurVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetAutorisationProfesseurVLMAvant12_0_0& ANet, TypeAutorisationProfesseur& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  // Copied out of the packed record before it is read.
  const TypeChaineCourte30 libelle = ANet.Libelle;
  NetTableTrv_AutorisationProfesseurAncienVLM(ANet.Ident, libelle.EnChaine(), AArticle);
  ConvertirTessarinVLMAvant12(ANet.AutTessarin, AArticle.AutTessarin);
  ConvertirModeEnseignantVLMAvant12(ANet.AutModeEnseignant, AArticle.AutModeEnseignant);
  ConvertirModeEnseignantVLMAvant12(ANet.AutInternet, AArticle.AutInternet);
}

void TNetAutorisationProfesseurVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetAutorisationProfesseurVLMAvant11_0_0& ANet, TypeAutorisationProfesseur& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_AutorisationProfesseurAncienVLM(ANet.Ident, ANet.Libelle.EnChaine(), AArticle);
  ConvertirTessarinVLMAvant11(ANet.AutTessarin, AArticle.AutTessarin);
  ConvertirModeEnseignantVLMAvant11(ANet.AutModeEnseignant, AArticle.AutModeEnseignant);
  ConvertirModeEnseignantVLMAvant11(ANet.AutInternet, AArticle.AutInternet);
}

void TNetAutorisationProfesseurVLMAvant10_0_1::ConvertirDepuisNet(
    const TypeNetAutorisationProfesseurVLMAvant10_0_1& ANet, TypeAutorisationProfesseur& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_AutorisationProfesseurAncienVLM(ANet.Ident, ANet.Libelle.EnChaine(), AArticle);
  ConvertirTessarinVLMAvant11(ANet.AutTessarin, AArticle.AutTessarin);
  NetTableTrv_AutorisationProfesseur::ConvertirBloc10_0_1(ANet.AutModeEnseignant, AArticle.AutModeEnseignant);
  NetTableTrv_AutorisationProfesseur::ConvertirBloc10_0_1(ANet.AutInternet, AArticle.AutInternet);
}

// ---- Built-in profiles

namespace {

void NetTableTrv_AutorisationProfesseurCompetencesC(TypeAutorisationCompetence& ACompetence) {
  ACompetence.SaisirCompetences = true;
  ACompetence.SaisirPilier1 = true;
  ACompetence.SaisirNiveauA2 = true;
  ACompetence.SaisirPilier3 = true;
  ACompetence.SaisirPilier4 = true;
  ACompetence.SaisirPilier5 = true;
  ACompetence.SaisirPilier6 = true;
  ACompetence.SaisirPilier7 = true;
  ACompetence.SaisirPilierPerso = true;
  ACompetence.SaisirEvaluations = true;
}

}  // namespace

TypeAutorisationProfesseur TGestionnaireArticlesInitiauxAutorisationProfesseur::ProfilPredefini(
    TXiAutorisationProfesseur& ATable, TypeOrigineCreationAutorisationProfesseur AOrigine) {
  const bool profil1 = AOrigine == OCAPr_Pre_Profil1;
  TypeAutorisationProfesseur profil{};
  // The disconnection and the published tabs of a new profile are kept.
  ATable.InitialiserArticle(profil);
  profil.OrigineCreation = AOrigine;
  profil.Libelle = LoadResString(profil1 ? LibelleAutorisationProfesseur1 : LibelleAutorisationProfesseur2);
  profil.AutQel = NetTableTrv_AutorisationProfesseur::AutQelParDefaut();

  TypeAutorisationTessarin& tessarin = profil.AutTessarin;
  tessarin = {};
  tessarin.SaisieNotes = true;
  tessarin.CreationSousService = true;
  tessarin.AccesHistorique = true;
  tessarin.AccesAssistantSaisie = true;
  tessarin.AccesCorrecteurOrthographique = true;
  if (!profil1) {
    tessarin.AutProfPrincipal.SaisieAppGenerale = true;
    tessarin.AutProfPrincipal.ImpressionBulletin = true;
    tessarin.AutProfPrincipal.SaisieOrientation = true;
  }

  TypeAutorisationModeEnseignant& enseignant = profil.AutModeEnseignant;
  enseignant = {};
  enseignant.SaisieNotes = true;
  enseignant.CreationSousService = true;
  enseignant.AccesOrientation = true;
  enseignant.AccesHistorique = true;
  enseignant.AccesAgenda = true;
  enseignant.AccesMenu = true;
  enseignant.AccesAssistantSaisie = true;
  enseignant.AccesCorrecteurOrthographique = true;
  enseignant.AutAbsence.AccederAbsencesSemaineEnCours = true;
  enseignant.AutAbsence.AutoriserSaisie = true;
  enseignant.AutAbsence.SaisirAbsenceHorsDeSesCours = true;
  enseignant.AutAbsence.SaisieExclusion = true;
  enseignant.AutCahierDeTexte.SaisieCahierDeTexte = true;
  enseignant.AutProfPrincipal.AccesModeConseilDeClasse = true;
  enseignant.AutNet.AccesActualites = true;
  enseignant.AccesNotesEtDevoirs = true;
  enseignant.ModifierFicheService = true;
  NetTableTrv_AutorisationProfesseurCompetencesC(enseignant.AutCompetence);
  enseignant.ModifierFicheProf = true;
  if (profil1) {
    enseignant.MasquerAppreciation = true;
    enseignant.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  } else {
    enseignant.AccesServiceAutreProfs = true;
    enseignant.AccesPhotoEleve = true;
    enseignant.AutAbsence.AccederToutesAbsences = true;
    enseignant.AutAbsence.AccederStatistiqueParClasse = true;
    enseignant.AutProfPrincipal.SaisieAppGenerale = true;
    enseignant.AutProfPrincipal.ModifPhotoEleve = true;
    enseignant.AutProfPrincipal.ImpressionBulletin = true;
    enseignant.AutProfPrincipal.SaisieOrientation = true;
  }

  TypeAutorisationModeEnseignant& internet = profil.AutInternet;
  internet = {};
  internet.SaisieNotes = true;
  internet.AccesHistorique = true;
  internet.AccesAgenda = true;
  internet.AccesMenu = true;
  internet.AccesAssistantSaisie = true;
  internet.AutAbsence.AutoriserSaisie = true;
  internet.AutAbsence.SaisirAbsenceHorsDeSesCours = true;
  internet.AutAbsence.SaisieExclusion = true;
  internet.AutCahierDeTexte.SaisieCahierDeTexte = true;
  internet.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  internet.AutoriserTelechargementClient = true;
  internet.AutNet.AccesActualites = true;
  internet.AccesNotesEtDevoirs = true;
  internet.ModifierFicheService = true;
  NetTableTrv_AutorisationProfesseurCompetencesC(internet.AutCompetence);
  internet.AccesExportICAL = true;
  internet.ModifierFicheProf = true;
  if (!profil1) internet.AutProfPrincipal.SaisieAppGenerale = true;
  return profil;
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiAutorisationProfesseur* table = base != nullptr ? base->XiAutorisationProfesseur() : nullptr;
  if (table == nullptr) return;
  for (const TypeOrigineCreationAutorisationProfesseur origine : {OCAPr_Pre_Profil1, OCAPr_Pre_Profil2}) {
    uint32_t numero = 0;
    try {
      TypeAutorisationProfesseur profil = ProfilPredefini(*table, origine);
      numero = table->FIndexOrigineCreation->NumeroPremierEgal(profil, 1);
      if (numero == 0) {
        numero = table->FIndexLibelle->NumeroPremierEgal(profil, 1);
        IPtr<IServiceAutorisationProfesseur> service;
        if (numero != 0) {
          // A profile of that label becomes the built-in one with its own
          // rights, also in the base received from the main server.
          TypeAutorisationProfesseur existant;
          table->LireArticle(numero, existant);
          existant.OrigineCreation = origine;
          ServiceTrv_AutorisationProfesseur::ServiceAutorisationProfesseur(base->Services(), service);
          service->ModifierSurModele(numero, existant);
        } else if (!AServeur) {
          ServiceTrv_AutorisationProfesseur::ServiceAutorisationProfesseur(base->Services(), service);
          service->CreerSurModele(profil, numero);
        }
      }
    } catch (...) {
      // The services' failures are swallowed: the built-in profile is then
      // absent.
      numero = 0;
    }
    try {
      ArticleInitialTraite(AServeur, numero);
    } catch (...) {
      // A manager never raises.
    }
  }
}

TNetXi* TInstanciateurAutorisationProfesseur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetAutorisationProfesseur>(),
                    {FormatAncien(PMK_VIRAMEL, {10, 0, 1}, ClasseNetXi<TNetAutorisationProfesseurVLMAvant10_0_1>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetAutorisationProfesseurVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetAutorisationProfesseurVLMAvant12_0_0>()),
                     FormatAncien(PMK_QEL, {16, 0, 2}, ClasseNetXi<TNetAutorisationProfesseurQELAvant16_0_2>()),
                     FormatAncien(PMK_QEL, {16, 0, 2, 4}, ClasseNetXi<TNetAutorisationProfesseurQELAvant16_0_2_4>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetAutorisationProfesseurQELAvant20_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetAutorisationProfesseurVLMAvant20_0_0>())});
  // Every product below 21 wrote the record of that version.
  if (classe == ClasseNetXi<TNetAutorisationProfesseur>() && VersionInferieure(ANetBase, {21})) {
    classe = ClasseNetXi<TNetAutorisationProfesseurAvant21_0_0>();
  }
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiAutorisationProfesseur::StaticClass(), u"AUTORISATIONPROFESSEUR",
                              u".AUP", VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (BaseXiTrv(ANetBase) != nullptr) {
    DeclarerGestionnaire(ANetBase, TXiAutorisationProfesseur::StaticClass(),
                         new TGestionnaireArticlesInitiauxAutorisationProfesseur(BaseXiTrv(ANetBase)));
  }
  return netXi;
}
