#include "web/GestionnaireRequetesHttp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Texte.h"

namespace GestionnaireRequetesHttpTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// Kind letter, name, space mask and tab bytes in hexadecimal, then the
// class (with "sans" for a page request served without the check and
// "option" for one declared only under the option) or the input kind.
std::string Ligne(char AGenre, const char16_t* ANom, const TypeListeEspaces& AEspaces,
                  const TypeGenresOngletInternet& AOnglets, const std::string& AFin) {
  char masque[8];
  std::snprintf(masque, sizeof masque, "%04X", MasqueListeEspaces(AEspaces));
  std::string onglets;
  for (uint8_t octet : AOnglets.FOctets) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", octet);
    onglets += hex;
  }
  return std::string(1, AGenre) + " " + U8(ANom) + " " + masque + " " + onglets + " " + AFin;
}

std::vector<std::string> Declarations() {
  std::vector<std::string> lignes;
  for (const TypeDeclarationRequeteFixe& d : TGestionnaireRequetesHttp::DeclarationsRequetesFixes())
    lignes.push_back(Ligne('F', d.Nom, d.Espaces, d.Onglets, U8(d.Classe)));
  for (const TypeDeclarationConsultation& d : TGestionnaireRequetesHttp::DeclarationsConsultations())
    lignes.push_back(Ligne('C', d.Nom, d.Espaces, d.Onglets,
                           U8(d.Classe) + (d.Verification == TypeVerificationConsultation::Sans ? " sans" : "") +
                               (d.SelonOptionRecuperationInfosConnexion ? " option" : "")));
  for (const TypeDeclarationSaisie& d : TGestionnaireRequetesHttp::DeclarationsSaisies())
    lignes.push_back(Ligne('S', d.Nom, d.Espaces, d.Onglets, std::to_string(d.Genre)));
  return lignes;
}

// Tabs as bytes: tab n is bit n mod 8 of byte n div 8; every tab is nine
// bytes FF and 0F; every space 3FFF, every space but the common one 3FFE.
const std::vector<std::string> cAttendu = {
    "F PageCommune 3FFF FFFFFFFFFFFFFFFFFF0F TRequeteHttpPageCommune",
    "F FonctionParametres 3FFF FFFFFFFFFFFFFFFFFF0F TRequeteHttpParametres",
    "F Identification 3FFF FFFFFFFFFFFFFFFFFF0F TRequeteHttpIdentification",
    "F Authentification 3FFF FFFFFFFFFFFFFFFFFF0F TRequeteHttpAuthentification",
    "F AnnonceTransfertDeFichier 0002 00000010000000008000 TRequeteHttpAnnonceTransfertDeFichier",
    "C TraitementEnCours 3FFE FFFFFFFFFFFFFFFFFF0F TRequeteHttpTraitementEnCours sans",
    "C RecupererInfosConnexion 0004 FFFFFFFFFFFFFFFFFF0F TRequeteHttpRecupererInfosConnexion sans option",
    "C PageActualites_Actualite 3FFE 00010000000000000000 TRequeteHttpActualitesActualite",
    "C PageActualites_Categories 3FFE 00010000000000000000 TRequeteHttpActualitesCategories",
    "C PageAgenda 3FFE 00020000000000000000 TRequeteHttpAgenda",
    "C PageAppreciationsBrevetParDiscipline 0002 00000000000020000000 TRequeteHttpAppreciationsBrevetParDiscipline",
    "C PageAssistantSaisieAppreciations 0002 0000004A000020000000 TRequeteHttpAssistantSaisieAppreciations",
    "C PageCahierDeTexte 3FFE 00000200000000400000 TRequeteHttpCahierDeTextes",
    "C PageCompte 3FFE 00002000000000000000 TRequeteHttpCompte",
    "C PageCompteEleve 0004 00004000000000000000 TRequeteHttpCompteEleve",
    "C PageCompteGadgets 0008 00000000080000000000 TRequeteHttpCompteGadgets",
    "C PageEmploiDuTemps 3FFE 00000130000000100008 TRequeteHttpEmploiDuTemps",
    "C PageEmploiDuTemps_DomainePresence 3FFE 00000100000000100008 TRequeteHttpEmploiDuTempsDomainePresence",
    "C PageEmploiDuTemps_FicheCours 3FFE 00000100000000100008 TRequeteHttpFicheCours",
    "C PageInfosPerso 2016 00000000000002000000 TRequeteHttpInformationsPersonnelles",
    "C InfosEntreprise 0010 00000000000000002000 TRequeteHttpInformationsEntreprise",
    "C PageInfoMedicales 0004 00000000100000000000 TRequeteHttpInfosMedicales",
    "C PageListeEvaluations 2002 00000000000000000A00 TRequeteHttpListeEvaluations",
    "C PageListeOrientations 0004 00400000000000000000 TRequeteHttpListeOrientations",
    "C PageMenus 3FFE 00040000000000000000 TRequeteHttpMenus",
    "C PageOrientations 0004 00800000000000000000 TRequeteHttpOrientations",
    "C PageRemplacements 0004 00000400000000000000 TRequeteHttpRemplacements",
    "C ResultatsClasses 0002 00000000000000000100 TRequeteHttpResultatsClasses",
    "C PageVacances 3FFE 00080000000000000000 TRequeteHttpVacances",
    "C PageStage.General 001E 00000000000400000000 TRequeteHttpStageGeneral",
    "C PageAppreciationFinDeStage 001E 00000000000400000000 TRequeteHttpStageSuivi",
    "C ListeCDTProgressions 0002 00000010000000008008 TRequeteHttpListeCDTProgression",
    "C ListeContenuTAFsEtContenus 0002 00000010000000008000 TRequeteHttpHttpListeContenuTAFsEtContenus",
    "C ListeEmails 2006 FFFFFFFFFFFFFFFFFF0F TRequeteHttpListeEmails",
    "C ListeEleves 2002 FFFFFFFFFFFFFFFFFF0F TRequeteHttpListeEleves",
    "C ListeMatieres 0022 FFFFFFFFFFFFFFFFFF0F TRequeteHttpListeMatieres",
    "C ListeNiveaux 0004 FFFFFFFFFFFFFFFFFF0F TRequeteHttpListeNiveaux",
    "C ListeMois 001E FFFFFFFFFFFFFFFFFF0F TRequeteHttpListeMois",
    "C ListeAprrecioations 0002 FFFFFFFFFFFFFFFFFF0F TRequeteHttpListeAppreciations",
    "C ListePiliers 2002 FFFFFFFFFFFFFFFFFF0F TRequeteHttpListePiliers",
    "C ListeServicesDEvaluation 2002 00000000000000000200 TRequeteHttpListeServicesDEvaluation",
    "C PageDossiers 0006 00001000000000000000 TRequeteHttpDossiers",
    "C PageDossiers_Fenetre 0002 00001000000000000000 TRequeteHttpDossiers_Fenetre",
    "C PageSuiviPluriannuel 0006 00000000001000000000 TRequeteHttpSuiviPluriannuel",
    "C PageFicheScolaire 0002 00000000000000800000 TRequeteHttpFicheScolaire",
    "C PageFicheBrevet 000E 00000000040000000000 TRequeteHttpFicheBrevet",
    "C PageNotes 0002 00008000000000000000 TRequeteHttpNotes",
    "C PageEquipePedagogique 0004 00000000200000000000 TRequeteHttpEquipePedagogique",
    "C PageAppreciationsGenerales 0002 00000008000000000000 TRequeteHttpAppreciationsGenerales",
    "C PageCompetences 200E 00000000002000000000 TRequeteHttpCompetence",
    "C PageCompetencesB2IParEleve 0002 00000000000004000000 TRequeteHttpB2IParEleve",
    "C PageCompetencesEnGrille 0002 00000000000008004000 TRequeteHttpCompetenceEnGrille",
    "C PageCompetencesParEvaluation 2002 00000000000000010A00 TRequeteHttpCompetenceParEvaluation",
    "C PageCompetences_ListeLVE 000E 00000000004000000000 TRequeteHttpListeLVE",
    "C PageEvaluations 2002 00000000000000010000 TRequeteHttpEvaluations",
    "C ListeCompetences 2002 00000000002008004000 TRequeteHttpListeCompetences",
    "C ListePaliers 2002 0000000000200C014000 TRequeteHttpListePaliers",
    "C ChargeDeTravail 0002 00000010000000000000 TRequeteHttpChargeDeTravail",
    "C PageSaisieCahierDeTextes 0002 00000010000000000000 TRequeteHttpSaisieCahierDeTextes",
    "C PageSaisieCahierDeTextes_General 0002 00000010000000000000 TRequeteHttpSaisieCahierDeTextes_General",
    "C PagePresence 001C 00000800000000000000 TRequeteHttpPresence",
    "C PageSaisieAbsences_General 2002 00000020000000000000 TRequeteHttpAbsenceSaisie_General",
    "C PageSaisieAbsences_Cours 2002 00000020000000000000 TRequeteHttpAbsenceSaisie_Cours",
    "C PageSaisieAbsences 2002 00000020000000000000 TRequeteHttpAbsenceSaisie",
    "C PageMobileListeCours 0100 00000020000000000000 TRequeteHttpAbsenceMobileListeCours",
    "C PageMobileFeuilleAppel 0100 00000020000000000000 TRequeteHttpAbsenceMobileFeuilleAppel",
    "C PageAppreciationsBulletin 0002 00000002000000000000 TRequeteHttpAppreciationsBulletin",
    "C PageAppreciationsReleve 0002 00000040000000000000 TRequeteHttpAppreciationsReleve",
    "C PageConseilDeClasse 000C 00000000000200000000 TRequeteHttpConseilDeClasse",
    "C PageBulletins 001E 00200000000000000000 TRequeteHttpBulletins",
    "C PageReleve 00DE 00100000000000000000 TRequeteHttpReleve",
    "C ListeServices 2002 FFFFFFFFFFFFFFFFFF0F TRequeteHttpListeServices",
    "C ConfirmationTransfertDeFichier 0002 00000010000000008000 TRequeteHttpConfirmationTransfertDeFichier",
    "C Presence 3FFE FFFFFFFFFFFFFFFFFF0F TRequeteHttpPresenceUtilisateur sans",
    "C PagePunitions 2000 00000000000000001000 TRequeteHttpPunitions",
    "C LiveEdu 3FFF FFFFFFFFFFFFFFFFFF0F TRequeteHttpLiveEdu",
    "C PageDispenses 2000 00000000000000000001 TRequeteHttpDispenses",
    "C PageAbsencesEtRetards 2000 00000000000000000002 TRequeteHttpAbsencesEtRetards",
    "C PageSuivisAbsenceRetard 2000 00000000000000000004 TRequeteHttpSuivisAbsenceRetard",
    "C TAFCours 0002 00000010000000000000 TRequeteHttpTAFCours",
    "S SaisieActualites 3FFE 00010000000000000000 8",
    "S SaisieCDTProgressions 0002 00000000000000008000 26",
    "S SaisieOrientations 0004 00800000000000000000 9",
    "S SaisieNotes 0002 00008000000000000000 2",
    "S SaisieAppreciations 0002 00000042000000000000 4",
    "S SaisieBulletin 0002 00200000000000000000 23",
    "S SaisieFicheScolaire 0002 00000000000000800000 22",
    "S SaisieFicheBrevet 0002 00000000040000000000 24",
    "S SaisieAppreciationsGenerales 0002 00000008000000000000 5",
    "S SaisieAppreciationsBrevetParDiscipline 0002 00000000000020000000 20",
    "S SaisieAppreciationReleve 0002 00000040000000000000 3",
    "S SaisieCahierDeTextes 0002 00000010000000000008 6",
    "S SaisieAbsences 2102 00000020000000000000 7",
    "S SaisieDossiersVieScolaire 0002 00001000000000000000 27",
    "S SaisieMotDePasse 3FFE 00002000000000000000 10",
    "S SaisieIdentifiant 3FFE 00002000000000000000 11",
    "S SaisieInformations 3FFE 00000000000002000000 12",
    "S SaisieEntreprise 0010 00000000000000002000 25",
    "S SaisieMotDePasseEleve 0004 00004000000000000000 13",
    "S SaisieInfoMedicales 0004 00000000100000000000 14",
    "S SaisieAppreciationFinDeStage 0012 00000000000400000000 15",
    "S SaisieCompetences 2002 0000000000200C004000 16",
    "S SaisieCompetences_LVE 0004 00000000004000000000 17",
    "S SaisieEvaluations 2002 00000000000000010200 21",
    "S SaisiePunitions 2000 00000000000000001000 28",
    "S SaisiePresence 3FFE FFFFFFFFFFFFFFFFFF0F 18",
    "S SaisieSuivisAbsenceRetard 2000 00000000000000000004 29",
    "S SaisieDeconnexion 3FFE FFFFFFFFFFFFFFFFFF0F 19",
    "S Navigation 3FFE FFFFFFFFFFFFFFFFFF0F 1",
};

}  // namespace

TEST(GestionnaireRequetesHttp, DeclarationsDansLOrdreDEnregistrement) {
  const std::vector<std::string> lignes = Declarations();
  ASSERT_EQ(lignes.size(), cAttendu.size());
  for (size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i], cAttendu[i]) << "ligne " << i;
  // The misspelt name is the one the browser sends.
  bool misspelt = false, correct = false;
  for (const TypeDeclarationConsultation& d : TGestionnaireRequetesHttp::DeclarationsConsultations()) {
    misspelt |= Chaine(d.Nom) == u"ListeAprrecioations";
    correct |= Chaine(d.Nom) == u"ListeAppreciations";
  }
  EXPECT_TRUE(misspelt);
  EXPECT_FALSE(correct);
}

}  // namespace GestionnaireRequetesHttpTest
