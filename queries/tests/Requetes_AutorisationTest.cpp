// The rights of teachers and staff read from their permission profiles.
#include "queries/Requetes_Autorisation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Texte.h"
#include "queries/tests/NotationEssai.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_AutorisationTest {

namespace {

// Profile labels are unique.
Chaine LibelleUnique() {
  static int compteur = 0;
  return u"Profil " + DepuisUtf8(std::to_string(++compteur));
}

// A teacher profile: the defaults of a new profile, every web right of
// competences and appreciations cleared, then AModifier's changes.
template <class TModifier>
uint32_t ProfilProfesseur(TNotationEssai& AEssai, TModifier AModifier) {
  TypeAutorisationProfesseur profil;
  AEssai.Base->XiAutorisationProfesseur()->InitialiserArticle(profil);
  profil.AutInternet.AutCompetence = TypeAutorisationCompetence{};
  profil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = false;
  AModifier(profil);
  profil.Libelle = LibelleUnique();
  const uint32_t numero = CreerLigne(*AEssai.Base->XiAutorisationProfesseur(), profil);
  EXPECT_NE(numero, 0u);
  return numero;
}

uint32_t ProfesseurDeProfil(TNotationEssai& AEssai, uint32_t AProfil) {
  // Teachers' names are unique: one per profile.
  const Chaine nom = u"Professeur " + DepuisUtf8(std::to_string(AProfil));
  const uint32_t professeur = AEssai.Professeur(nom.c_str());
  TypeProfesseur record;
  AEssai.Base->XiProfesseur()->LireArticle(professeur, record);
  record.NumeroAutorisation = AProfil;
  AEssai.Base->XiProfesseur()->ModifierArticle(professeur, record);
  return professeur;
}

template <class TModifier>
uint32_t PersonnelAvecProfil(TNotationEssai& AEssai, TModifier AModifier) {
  TypeAutorisationPersonnel profil;
  AEssai.Base->XiAutorisationPersonnel()->InitialiserArticle(profil);
  AModifier(profil);
  profil.Libelle = LibelleUnique();
  TypePersonnel personnel{};
  personnel.Nom = u"Dupont";
  personnel.NumeroAutorisation = CreerLigne(*AEssai.Base->XiAutorisationPersonnel(), profil);
  return CreerLigne(*AEssai.Base->XiPersonnel(), personnel);
}

uint32_t Pilier(TNotationEssai& AEssai, const char16_t* ACode, TypeOrigineCreationPilier AOrigine) {
  TypePilierDeCompetence pilier{};
  pilier.Code = ACode;
  pilier.Libelle = ACode;
  pilier.OrigineCreation = AOrigine;
  pilier.Ordre = int32_t(AEssai.Base->XiPilierDeCompetence()->NbArticles()) + 1;
  return CreerLigne(*AEssai.Base->XiPilierDeCompetence(), pilier);
}

}  // namespace

TEST(Requetes_Autorisation, PiliersSelonLeurCode) {
  TNotationEssai e;
  const uint32_t profil = ProfilProfesseur(e, [](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutCompetence.SaisirCompetences = true;
    AProfil.AutInternet.AutCompetence.SaisirPilier1 = true;
    AProfil.AutInternet.AutCompetence.SaisirPilierPerso = true;
  });
  const uint32_t prof = ProfesseurDeProfil(e, profil);
  const uint32_t francais = Pilier(e, u"LANGFRANC", OCPIL_LANGFRANC);
  const uint32_t maths = Pilier(e, u"MATH", OCPIL_MATH);
  const uint32_t sciences = Pilier(e, u"CSCT", OCPIL_CSCT);
  const uint32_t perso = Pilier(e, u"PERSO", OCPIL_Utilisateur);
  EXPECT_TRUE(e.Autorisations->ProfesseurPeutSaisirPilier(prof, francais));
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutSaisirPilier(prof, maths));
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutSaisirPilier(prof, sciences));
  EXPECT_TRUE(e.Autorisations->ProfesseurPeutSaisirPilier(prof, perso));
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutSaisirPilier(prof, 0));
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutSaisirPilier(0, francais));
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutSaisirPilier(prof, 9999));
  EXPECT_TRUE(e.Autorisations->ProfesseurSaisirPilier1(prof));
  EXPECT_FALSE(e.Autorisations->ProfesseurSaisirPilier3(prof));

  // Without SaisirCompetences no pillar may be entered.
  const uint32_t sansCompetences = ProfesseurDeProfil(e, ProfilProfesseur(e, [](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutCompetence.SaisirPilier1 = true;
  }));
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutSaisirPilier(sansCompetences, francais));
  EXPECT_FALSE(e.Autorisations->ProfesseurSaisirPilier1(sansCompetences));

  const uint32_t personnel = PersonnelAvecProfil(e, [](TypeAutorisationPersonnel& AProfil) {
    AProfil.Autorisations[MCP_Net].AutCompetence = TypeAutorisationCompetencePersonnel{};
    AProfil.Autorisations[MCP_Net].AutCompetence.AccesCompetences = true;
    AProfil.Autorisations[MCP_Net].AutCompetence.AccesPilier3 = true;
  });
  EXPECT_TRUE(e.Autorisations->PersonnelAccedePilier(personnel, maths));
  EXPECT_TRUE(e.Autorisations->PersonnelAccedePilier(personnel, sciences));
  EXPECT_FALSE(e.Autorisations->PersonnelAccedePilier(personnel, francais));
  EXPECT_FALSE(e.Autorisations->PersonnelAccedePilier(personnel, 0));
  EXPECT_FALSE(e.Autorisations->PersonnelValiderCompetences(personnel));
}

TEST(Requetes_Autorisation, ModifierLAppreciationDesAutresProfesseurs) {
  TNotationEssai e;
  const uint32_t avecDroit = ProfesseurDeProfil(e, ProfilProfesseur(e, [](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true;
  }));
  const uint32_t sansDroit = ProfesseurDeProfil(e, ProfilProfesseur(e, [](TypeAutorisationProfesseur&) {}));
  const uint32_t enseignant = e.Professeur(u"Petit");
  const uint32_t classe = e.Classe(u"3A");
  TypeClasse record;
  e.Base->XiClasse()->LireArticle(classe, record);
  record.NumeroProfPrincipal2 = avecDroit;
  e.Base->XiClasse()->ModifierArticle(classe, record);
  const uint32_t service = e.Service(e.Matiere(u"MATHS"), classe, 0, enseignant);

  EXPECT_TRUE(e.Autorisations->ProfesseurPeutModifierAppreciation(enseignant, service, classe));
  EXPECT_TRUE(e.Autorisations->ProfesseurPeutModifierAppreciation(avecDroit, service, classe));
  record.NumeroProfPrincipal2 = sansDroit;
  e.Base->XiClasse()->ModifierArticle(classe, record);
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutModifierAppreciation(sansDroit, service, classe));
  EXPECT_FALSE(e.Autorisations->ProfesseurPeutModifierAppreciation(avecDroit, service, classe));
}

TEST(Requetes_Autorisation, OngletsDuProfesseur) {
  TNotationEssai e;
  const uint32_t prof = ProfesseurDeProfil(e, ProfilProfesseur(e, [](TypeAutorisationProfesseur& AProfil) {
    TypeAutorisationModeEnseignant& web = AProfil.AutInternet;
    web.AutNet.AccesActualites = true;
    web.AccesAgenda = false;
    web.AutCahierDeTexte.SaisieCahierDeTexte = false;
    web.AutCahierDeTexte.ToutConsulter = true;
    web.AutCompetence.SaisirCompetences = true;
    web.AutCompetence.SaisirPilier4 = false;
    web.AutCompetence.AccesBilanClasse = true;
    AProfil.AutModeEnseignant.AutCompetence.AccesBilanClasse = false;
  }));
  struct Cas {
    TypeGenreOngletInternet Onglet;
    bool Attendu;
  };
  const Cas cas[] = {
      {Onglet_Actualites, true},          {Onglet_Agenda, false},
      {Onglet_CahierDeTexte, true},       {Onglet_Saisie_CahierDeTextes, false},
      {Onglet_CahierDeTextesClasse, true}, {Onglet_Competences_Releve, true},
      {Onglet_B2I_ParPilier, false},      {Onglet_Competences_Grille, true},
      {Onglet_Releve, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(e.Autorisations->ProfesseurAutoriseOnglet(prof, c.Onglet), c.Attendu) << c.Onglet;
  // The kind-dependent rights read the desktop rights outside the web server.
  EXPECT_TRUE(e.Autorisations->ProfesseurAccesBilanClasse(prof, IBTA_ServeurHTTP));
  EXPECT_FALSE(e.Autorisations->ProfesseurAccesBilanClasse(prof, IBTA_Client));
}

TEST(Requetes_Autorisation, DroitsReservesAuServeurWeb) {
  TNotationEssai e;
  const uint32_t prof = ProfesseurDeProfil(e, ProfilProfesseur(e, [](TypeAutorisationProfesseur& AProfil) {
    AProfil.AutInternet.AutoriserEnvoieMailEtablissement = true;
    AProfil.AutInternet.AccesExportICAL = true;
    AProfil.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 4096;
    AProfil.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 1024;
  }));
  EXPECT_TRUE(e.Autorisations->ProfesseurAutoriserEnvoiMailEtablissement(prof, IBTA_ServeurHTTP));
  EXPECT_FALSE(e.Autorisations->ProfesseurAutoriserEnvoiMailEtablissement(prof, IBTA_Serveur));
  EXPECT_TRUE(e.Autorisations->ProfesseurAccesExportICAL(prof, IBTA_ServeurHTTP));
  EXPECT_EQ(e.Autorisations->ProfesseurTailleMaxDocJoint(prof, IBTA_ServeurHTTP), 4096);
  EXPECT_EQ(e.Autorisations->ProfesseurTailleMaxDocJoint(prof, IBTA_Client), 1024);

  const uint32_t personnel = PersonnelAvecProfil(e, [](TypeAutorisationPersonnel& AProfil) {
    AProfil.Autorisations[MCP_Net].AutInfos.EstAutoriseAEnvoyerMailEtablissement = true;
    AProfil.Autorisations[MCP_Net].AutInfos.EstAutoriseATelechargerClient = true;
  });
  EXPECT_TRUE(e.Autorisations->PersonnelEnvoiMailEtablissement(personnel, IBTA_ServeurHTTP));
  EXPECT_FALSE(e.Autorisations->PersonnelEnvoiMailEtablissement(personnel, IBTA_Monoposte));
  EXPECT_TRUE(e.Autorisations->PersonnelTelechargementClient(personnel, IBTA_ServeurHTTP));
  EXPECT_FALSE(e.Autorisations->PersonnelTelechargementClient(personnel, IBTA_NonDefini));
}

TEST(Requetes_Autorisation, PersonneSansLigneLitLeProfilParDefaut) {
  TNotationEssai e;
  TypeAutorisationPersonnel defaut;
  e.Base->XiAutorisationPersonnel()->InitialiserArticle(defaut);
  const TypeRubriqueAutorisation& net = defaut.Autorisations[MCP_Net];
  for (const uint32_t personnel : {0u, 9999u}) {
    EXPECT_EQ(e.Autorisations->PersonnelSaisieFeuilleAppel(personnel), bool(net.AutAbsence.AutoriserSaisie_FeuilleAppel));
    EXPECT_EQ(e.Autorisations->PersonnelConsulterActualites(personnel),
              bool(net.AutVieEtablissement.ConsulterActualites));
    EXPECT_EQ(e.Autorisations->PersonnelConsulterMenus(personnel), bool(net.AutVieEtablissement.ConsulterMenus));
    // Entry itself is refused without a row.
    EXPECT_FALSE(e.Autorisations->PersonnelSaisieAutorisee(personnel, MCP_Net));
  }
  TypeAutorisationProfesseur defautProf;
  e.Base->XiAutorisationProfesseur()->InitialiserArticle(defautProf);
  EXPECT_EQ(e.Autorisations->ProfesseurSaisieNotes(9999), bool(defautProf.AutInternet.SaisieNotes));
  EXPECT_EQ(e.Autorisations->ProfesseurSaisieAbsences(0), bool(defautProf.AutInternet.AutAbsence.AutoriserSaisie));
}

TEST(Requetes_Autorisation, OngletsEtSaisieDuPersonnel) {
  TNotationEssai e;
  const uint32_t personnel = PersonnelAvecProfil(e, [](TypeAutorisationPersonnel& AProfil) {
    TypeRubriqueAutorisation& net = AProfil.Autorisations[MCP_Net];
    net.SaisieAutorisee = false;
    AProfil.Autorisations[MCP_Viramel].SaisieAutorisee = true;
    net.AutAbsence.ConsulterDispense = true;
    net.AutAbsence.ConsulterAbsence = false;
    net.AutPunition.ConsulterRetenuesEtTIG = true;
    net.AutVieEtablissement.ConsulterAgenda = false;
    net.AutAbsence.AutoriserSaisie_Suivi = false;
  });
  EXPECT_TRUE(e.Autorisations->PersonnelSaisieAutorisee(personnel, MCP_Viramel));
  EXPECT_FALSE(e.Autorisations->PersonnelSaisieAutorisee(personnel, MCP_Net));
  EXPECT_TRUE(e.Autorisations->PersonnelAutoriseOnglet(personnel, Onglet_Dispenses));
  EXPECT_FALSE(e.Autorisations->PersonnelAutoriseOnglet(personnel, Onglet_AbsencesEtRetards));
  EXPECT_TRUE(e.Autorisations->PersonnelAutoriseOnglet(personnel, Onglet_Punitions));
  EXPECT_FALSE(e.Autorisations->PersonnelAutoriseOnglet(personnel, Onglet_Agenda));
  EXPECT_FALSE(e.Autorisations->PersonnelAutoriseOnglet(personnel, Onglet_SuivisAbsenceRetard));
  EXPECT_TRUE(e.Autorisations->PersonnelAutoriseOnglet(personnel, Onglet_Releve));
  // The tab is taken modulo 128.
  EXPECT_FALSE(e.Autorisations->PersonnelAutoriseOnglet(
      personnel, static_cast<TypeGenreOngletInternet>(uint8_t(Onglet_Agenda) + 128)));
}

}  // namespace Requetes_AutorisationTest
