#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "domain/VlmColon.h"
#include "domain/VlmGlobales.h"
#include "domain/tests/DomaineEssai.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/settings/ParametresTrv_Monoposte.h"

namespace VlmColonTest {

// The catalogue built afresh for a test, freed at its end.
struct TCatalogueEssai {
  TCatalogueEssai() { VlmColon::InitialiserCatalogue(); }
  ~TCatalogueEssai() { VlmColon::LibererCatalogue(); }
};

// The row of the list and name (the test fails when there is none).
TypeInfosColonne Ligne(TypeEnumereListe AListe, const Chaine& ANom) {
  EXPECT_TRUE(VlmColon::ChercherColonne(AListe, ANom)) << VersUtf8(ANom);
  return VlmColon::GInfosColonnes->GestionCourant()->Contenu;
}

// "A", "V", "E", "S" for the four attributes, "-" for a missing one.
std::string TexteAttributs(const TypeAttributsColonne& AAttributs) {
  std::string texte;
  const char lettres[] = "AVES";
  for (int a = 0; a < 4; ++a) texte += AAttributs.Contient(static_cast<TypeAttributColonne>(a)) ? lettres[a] : '-';
  return texte;
}

// The whole catalogue, one row a line in the order of the by-rank index:
// list;name;rank;attributes;"short";"long";widths.
std::string CatalogueEnCsv() {
  std::ostringstream csv;
  TXiInfosColonne* table = VlmColon::GInfosColonnes;
  TGestionCourant<TypeInfosColonne>* curseur = table->GestionCourant();
  for (bool trouve = curseur->AccederAuPremier(table->FIndexRang); trouve;
       trouve = curseur->Avancer(table->FIndexRang)) {
    const TypeInfosColonne& ligne = curseur->Contenu;
    csv << VersUtf8(TypeEnumereListe_NomsValeurs[ligne.Liste]) << ';' << VersUtf8(ligne.NomColonne) << ';' << ligne.Rang
        << ';' << TexteAttributs(ligne.Attributs) << ";\"" << VersUtf8(ligne.LibelleCourt) << "\";\""
        << VersUtf8(ligne.LibelleLong) << "\";";
    for (size_t i = 0; i < ligne.Taille.size(); ++i) csv << (i == 0 ? "" : " ") << ligne.Taille[i];
    csv << '\n';
  }
  return csv.str();
}

// The names of a list's rows holding the attribute.
std::set<std::string> NomsAvec(TypeEnumereListe AListe, TypeAttributColonne AAttribut) {
  std::set<std::string> noms;
  TXiInfosColonne* table = VlmColon::GInfosColonnes;
  TypeInfosColonne cle{};
  cle.Liste = AListe;
  TDynArray<uint32_t> numeros;
  static_cast<TIndexComparaison<TypeInfosColonne>*>(table->FIndexListe)->GetNumerosEgaux(cle, 0, numeros);
  for (uint32_t numero : numeros) {
    TypeInfosColonne ligne;
    table->LireArticle(numero, ligne);
    if (ligne.Attributs.Contient(AAttribut)) noms.insert(VersUtf8(ligne.NomColonne));
  }
  return noms;
}

TEST(VlmColon, CatalogueConstruit) {
  TCatalogueEssai catalogue;
  EXPECT_EQ(VlmColon::GInfosColonnes->NbArticles(), 1114u);
  // The rows of each list kind: its family's columns.
  const uint32_t attendus[cNombreListes] = {8,  8,  33, 33, 5,  5,  17, 17, 104, 104, 104, 104, 32, 32, 34, 34, 4,
                                            25, 25, 25, 25, 29, 29, 18, 18, 19,  14,  15,  45,  45, 32, 32, 20, 20};
  for (int32_t liste = 0; liste < cNombreListes; ++liste) {
    TypeInfosColonne cle{};
    cle.Liste = static_cast<TypeEnumereListe>(liste);
    EXPECT_EQ(static_cast<TIndexComparaison<TypeInfosColonne>*>(VlmColon::GInfosColonnes->FIndexListe)
                  ->NbArticlesEgaux(cle, 0),
              static_cast<int32_t>(attendus[liste]))
        << liste;
  }
  const TypeInfosColonne code = Ligne(ListeAffichageMatiere, u"ColMatiereCode");
  EXPECT_EQ(code.GenreFichier, FichierCFG);
  EXPECT_EQ(code.Rang, 1u);
  EXPECT_EQ(code.Attributs, cTousAttributsColonne);
  EXPECT_EQ(code.LibelleCourt, u"");
  EXPECT_EQ(code.LibelleLong, u"");
  EXPECT_EQ(code.Taille, (TypeTableauTailleColonne{50, 50, 52, 52, 60, 84, 84, 84, 84, 150}));
  EXPECT_EQ(Ligne(ListeImpressionMatiere, u"ColMatiereCode").GenreFichier, FichierIMP);
  // The exceptions of the pupils' display and import lists.
  EXPECT_EQ(TexteAttributs(Ligne(ListeAffichageEleve, u"ColEleveNAbsence").Attributs), "----");
  EXPECT_EQ(TexteAttributs(Ligne(ListeImportationEleve, u"ColEleveNRetard").Attributs), "----");
  EXPECT_EQ(TexteAttributs(Ligne(ListeImpressionEleve, u"ColEleveNAbsence").Attributs), "AVES");
  EXPECT_EQ(TexteAttributs(Ligne(ListeImportationEleve, u"ColEleveNom").Attributs), "AVES");
  EXPECT_EQ(TexteAttributs(Ligne(ListeImportationEleve, u"ColEleveClasse").Attributs), "AVES");
  EXPECT_EQ(TexteAttributs(Ligne(ListeImportationEleve, u"ColEleveMotDePasse").Attributs), "A-ES");
  // Telling widths.
  EXPECT_EQ(Ligne(ListeAffichageProf, u"ColProfNom").Taille,
            (TypeTableauTailleColonne{95, 100, 105, 160, 180, 200, 230, 230, 230, 300}));
  EXPECT_EQ(Ligne(ListeImpressionElevesParCours, u"ColEleveNom").Taille,
            (TypeTableauTailleColonne{95, 105, 105, 120, 160, 200, 220, 220, 220, 300}));
  EXPECT_EQ(Ligne(ListeImpressionGroupe, u"ColGroupeEffectif").Taille,
            (TypeTableauTailleColonne{23, 23, 23, 30, 60, 70, 30, 30, 30, 150}));
  EXPECT_EQ(Ligne(ListeAffichageEntreprise, u"ColEntrepriseRaisonSocial").Taille,
            (TypeTableauTailleColonne{100, 100, 100, 140, 200, 250, 250, 250, 250, 300}));
  for (const char16_t* nom : {u"ColMoyenneDuDevoir", u"ColNoteHauteDuDevoir", u"ColDevoirImporte"})
    EXPECT_EQ(Ligne(ListeImpressionDevoir, nom).Taille,
              (TypeTableauTailleColonne{38, 38, 38, 38, 38, 38, 38, 38, 38, 38}));
  EXPECT_EQ(Ligne(ListeAffichageClasse, u"ColClasseBidon").Taille,
            (TypeTableauTailleColonne{0, 0, 0, 0, 0, 0, 0, 0, 0, 60}));
  EXPECT_EQ(Ligne(ListeAffichageDevoir, u"ColDevoirBidon").Taille,
            (TypeTableauTailleColonne{0, 0, 0, 0, 0, 0, 0, 0, 0, 16}));
}

TEST(VlmColon, LaTailleParDefautDeChaqueColonneResteDansSesBornes) {
  TCatalogueEssai catalogue;
  TXiInfosColonne* table = VlmColon::GInfosColonnes;
  TDynArray<uint32_t> numeros;
  table->GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    TypeInfosColonne ligne;
    table->LireArticle(numero, ligne);
    if (ligne.Rang == 0) continue;
    for (int slot = TailleCol640X480; slot <= TailleColExp; ++slot)
      EXPECT_TRUE(ligne.Taille[static_cast<size_t>(slot)] >= 10 && ligne.Taille[static_cast<size_t>(slot)] <= 330)
          << VersUtf8(ligne.NomColonne);
    EXPECT_TRUE(ligne.Taille[TailleColImp] >= 38 && ligne.Taille[TailleColImp] <= 500) << VersUtf8(ligne.NomColonne);
  }
}

TEST(VlmColon, RecherchesSansCasseEtColonnesAbsentes) {
  TCatalogueEssai catalogue;
  ASSERT_TRUE(VlmColon::ChercherColonne(ListeAffichageEleve, u"COLELEVETELPORT"));
  EXPECT_EQ(VlmColon::GInfosColonnes->GestionCourant()->Contenu.NomColonne, u"ColELeveTelPort");
  ASSERT_TRUE(VlmColon::ChercherColonne(ListeAffichageEleve, u"coleleveTelPort"));
  EXPECT_EQ(VlmColon::GInfosColonnes->GestionCourant()->Contenu.Rang, 17u);
  // The pupils of a group have their own family.
  EXPECT_FALSE(VlmColon::ChercherColonne(ListeImpressionGEleve, u"ColEleveNom"));
  EXPECT_FALSE(VlmColon::ChercherColonne(ListeAffichageEleve, u"ColEleveNo"));
  const std::string avant = CatalogueEnCsv();
  VlmColon::ModifierAttributsColonne(ListeImpressionGEleve, u"ColEleveNom", false, cTousAttributsColonne);
  VlmColon::ModifierAttributsColonne(ListeImpressionGEleve, u"ColEleveNom", true, cTousAttributsColonne);
  EXPECT_EQ(CatalogueEnCsv(), avant);
  // A rule on a row that exists, whatever the case of its name.
  VlmColon::ModifierAttributsColonne(ListeImpressionGEleve, u"colgelevenom", false, {ColVisible, ColEditable});
  EXPECT_EQ(TexteAttributs(Ligne(ListeImpressionGEleve, u"ColGEleveNom").Attributs), "A--S");
  VlmColon::ModifierAttributsColonne(ListeImpressionGEleve, u"ColGEleveNom", true, {ColEditable});
  EXPECT_EQ(TexteAttributs(Ligne(ListeImpressionGEleve, u"ColGEleveNom").Attributs), "A-ES");
}

TEST(VlmColon, RoutinesDeLibellesExactes) {
  TypeInfosColonne ligne{};
  ligne.NomColonne = u"colprofnom";
  ligne.LibelleCourt = u"x";
  EXPECT_FALSE(VlmColon::LibellesColonneProf(ligne));
  EXPECT_EQ(ligne.LibelleCourt, u"x");
  ligne.NomColonne = u"ColProfNom";
  EXPECT_TRUE(VlmColon::LibellesColonneProf(ligne));
  EXPECT_EQ(ligne.LibelleCourt, u"Nom");
  EXPECT_EQ(ligne.LibelleLong, u"Nom");
  EXPECT_FALSE(VlmColon::LibellesColonneMatiere(ligne));
  // The placeholder: known to its family, no label; the interns' and the
  // assessments' routines do not claim theirs.
  TypeInfosColonne bidon{};
  bidon.NomColonne = u"ColProfBidon";
  EXPECT_TRUE(VlmColon::LibellesColonneProf(bidon));
  EXPECT_EQ(bidon.LibelleCourt, u"");
  bidon.NomColonne = u"ColStagiaireBidon";
  EXPECT_FALSE(VlmColon::LibellesColonneStagiaire(bidon));
  bidon.NomColonne = u"ColDevoirBidon";
  EXPECT_FALSE(VlmColon::LibellesColonneDevoir(bidon));
  bidon.NomColonne = u"ColServiceSelectionBidon";
  EXPECT_TRUE(VlmColon::LibellesColonneServiceSelection(bidon));
  // The LiveEdu columns, whichever family routine runs.
  for (auto routine : {&VlmColon::LibellesColonneProf, &VlmColon::LibellesColonneEleve,
                       &VlmColon::LibellesColonneResponsable, &VlmColon::LibellesColonnePersonnel}) {
    TypeInfosColonne live{};
    live.NomColonne = u"ColResponsableMdPLiveEdu";
    EXPECT_TRUE(routine(live));
    EXPECT_EQ(live.LibelleCourt, u"Mot de passe LiveEdu");
    EXPECT_EQ(live.LibelleLong, u"Mot de passe LiveEdu");
  }
  EXPECT_EQ(VlmColon::IndiceColonneEntreprise(u"ColEntrepriseSiegeSocialNom"), 29);
  EXPECT_EQ(VlmColon::IndiceColonneEntreprise(u"colentreprisesiegesocialnom"), -1);
  Chaine prefixe = u"inchangé";
  TypeInfosColonne entreprise{};
  entreprise.NomColonne = u"ColEntrepriseCivResp";
  VlmColon::PrefixeColonneEntreprise(true, prefixe, entreprise);
  EXPECT_EQ(prefixe, u"inchangé");
  entreprise.NomColonne = u"ColEntrepriseHebergement";
  VlmColon::PrefixeColonneEntreprise(false, prefixe, entreprise);
  EXPECT_EQ(prefixe, u"Lieu-");
}

// Base 0 current, its single-workstation flag as given, and a connected
// user of the administration group with every right: he sees the pupils'
// logins, never the ENT ones (no server profile allows them).
struct TReinitialisationEssai {
  explicit TReinitialisationEssai(bool AListesElevesCompletes) : Base(0) {
    TypeDroitsModeMonoposte droits = Base->ParametresMonoposte()->GetDroitsMode(0);
    droits.Drapeaux[0] = AListesElevesCompletes;
    Base->ParametresMonoposte()->SetDroitsMode(0, droits);
    Utilisateurs.Utilisateur(10, u"administrateur", Utilisateurs.GroupeToutesLesDroits(GA_Admin));
    Utilisateurs.Connecter(10);
    VlmColon::InitialiserCatalogue();
  }
  ~TReinitialisationEssai() { VlmColon::LibererCatalogue(); }

  TBaseCouranteEssai Base;
  TUtilisateurConnecteEssai Utilisateurs;
};

TEST(VlmColon, LibellesApresReinitialisation) {
  TReinitialisationEssai r(true);
  VlmGlobales::ReinitialiserOptionsAffichage();
  const struct {
    TypeEnumereListe Liste;
    const char16_t* Nom;
    const char16_t* Court;
    const char16_t* Long;
  } cas[] = {
      {ListeAffichageProf, u"ColProfIndicatifTelPort", u"+xx", u"Indicatif"},
      {ListeImpressionProf, u"ColProfBidon", u"", u""},
      {ListeAffichageProf, u"ColProfMotDePasseInternet", u"MDP ", u"Mot de passe"},
      {ListeAffichageMatiere, u"ColMatiereLVE", u"LVE", u"Langue Vivante étrangère"},
      {ListeImpressionClasse, u"ColClasseMaquetteReleve", u"Relevé", u"Maquette du relevé"},
      {ListeImportationEleve, u"ColEleveNaissance", u"Né le", u"Né(e) le"},
      {ListeAffichageEntreprise, u"ColEntrepriseAdresse1", u"L.Adr1.", u"Lieu-Adresse 1"},
      {ListeImpressionEntreprise, u"ColEntrepriseSiegeSocialAdresse1", u"S.Adr1.", u"Siège-Adresse 1"},
      {ListeAffichageEntreprise, u"ColEntrepriseSiegeSocialNom", u"S.Nom", u"Siège-Nom"},
      {ListeAffichageEntreprise, u"ColEntrepriseRaisonSocial", u"R.Sociale", u"Raison Sociale"},
      {ListeAffichageEntreprise, u"ColEntrepriseCivResp", u"Civ. resp.", u"Civilité du responsable"},
      {ListeAffichageStagiaire, u"ColStagiaireEntrepriseEMailResponsable", u"EMailResponsables", u"EMailResponsables"},
      {ListeImpressionStagiaire, u"ColStagiaireEntrepriseNoSIRET", u"SIRET", u"N° SIRET"},
      {ListeAffichageEleve, u"ColEleveMailLiveEdu", u"Email LiveEdu", u"Email LiveEdu"},
      {ListeImpressionPersonnel, u"ColPersonnelMdPLiveEdu", u"Mot de passe LiveEdu", u"Mot de passe LiveEdu"},
      {ListeAffichageResponsable, u"ColResponsableEtatLiveEdu", u"État LiveEdu", u"État LiveEdu"},
      {ListeAffichageProf, u"ColProfMailLiveEdu", u"Email LiveEdu", u"Email LiveEdu"},
      {ListeImpressionGEleve, u"ColGEleveNom", u"Nom", u"Nom"},
      {ListeImpressionCEleve, u"ColCEleveNaissance", u"Né le", u"Né(e) le"},
      {ListeImpressionGEleve, u"ColGEleveDateEntreeGroupe", u"Entr.", u"Entrée groupe"},
      {ListeImpressionCEleve, u"ColCEleveDateSortieClasse", u"Sort.", u"Sortie classe"},
      {ListeImpressionGEleve, u"ColGEleveOption3", u"Opt.3", u"Option 3"},
      {ListeImpressionCEleve, u"ColCEleveQualite", u"Rég.", u"Régime"},
      {ListeImpressionCEleve, u"ColCEleveStatut", u"Stat.", u"Statut"},
      {ListeImpressionGEleve, u"ColGEleveDernClasse", u"Dern.", u"Dernière classe"},
      {ListeImpressionPunitions, u"ColPunNotifDuree", u"H/D", u"Heures/Durée"},
      {ListeImpressionPunitions, u"ColPunPubliSmsIco", u"", u""},
      {ListeImpressionSanctions, u"ColSanNotifComment", u"Comment.", u"Commentaire"},
      {ListeImpressionPunitionsProgramme, u"ColPunProgTAF", u"TAF", u"Travail à faire"},
      {ListeAffichageDevoir, u"ColSousMatiereDuDevoir", u"S-Mat.", u"Sous-matière"},
      {ListeAffichageMaitreDeStage, u"ColMaitreDeStagePaysEntrep", u"Pays", u"Pays Entreprise"},
      {ListeImpressionAbsenceEleve, u"ColAbsenceEleveAouR", u"A/R", u"Absence ou retard"},
      {ListeAffichageInspecteur, u"ColInspecteurDiscipline", u"Disc.", u"Discipline"},
      {ListeAffichageServiceSelection, u"ColServiceSelectionMatiere", u"Mat.", u"Matière"},
  };
  for (const auto& k : cas) {
    const TypeInfosColonne ligne = Ligne(k.Liste, k.Nom);
    EXPECT_EQ(ligne.LibelleCourt, k.Court) << VersUtf8(k.Nom);
    EXPECT_EQ(ligne.LibelleLong, k.Long) << VersUtf8(k.Nom);
  }
}

std::set<std::string> Noms(std::initializer_list<const char*> ANoms) {
  return std::set<std::string>(ANoms.begin(), ANoms.end());
}

const std::set<std::string> cColonnesElevesParDefautEssai =
    Noms({"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColEleveClasse", "ColEleveMajeur",
          "ColEleveNoNation", "ColEleveFormation", "ColEleveGroupes", "ColEleveOptions"});

TEST(VlmColon, ListesDesElevesReduitesSansLeDrapeauMonoposte) {
  TReinitialisationEssai r(false);
  VlmGlobales::ReinitialiserOptionsAffichage();
  for (TypeEnumereListe liste : {ListeAffichageEleve, ListeImpressionEleve}) {
    EXPECT_EQ(NomsAvec(liste, ColAutorise), cColonnesElevesParDefautEssai) << liste;
    EXPECT_EQ(NomsAvec(liste, ColVisible), cColonnesElevesParDefautEssai) << liste;
  }
  EXPECT_EQ(
      NomsAvec(ListeImpressionElevesParCours, ColAutorise),
      Noms({"ColEleveNom", "ColElevePrenom", "ColEleveDateEntreeClasseGroupe", "ColEleveDateSortieClasseGroupe"}));
  EXPECT_EQ(
      NomsAvec(ListeImpressionGEleve, ColAutorise),
      Noms({"ColGEleveNom", "ColGElevePrenom", "ColGEleveNaissance", "ColGEleveSexe", "ColGEleveClasse",
            "ColGEleveMajeur", "ColGEleveNoNation", "ColGEleveFormation", "ColGEleveGroupes", "ColGEleveOptions"}));
  EXPECT_EQ(NomsAvec(ListeImpressionCEleve, ColVisible), Noms({"ColCEleveNom", "ColCElevePrenom", "ColCEleveOptions"}));
  // The import list does not follow the flag.
  EXPECT_TRUE(NomsAvec(ListeImportationEleve, ColAutorise).count("ColEleveAdresse1"));
}

TEST(VlmColon, RegleDesListesApresReinitialisation) {
  for (bool drapeau : {true, false}) {
    TReinitialisationEssai r(drapeau);
    // A display list that keeps its ranks and widths, one that resets them.
    TGestionCourant<TypeInfosColonne>* curseur = VlmColon::GInfosColonnes->GestionCourant();
    for (TypeEnumereListe liste : {ListeAffichageEntreprise, ListeAffichageMatiere}) {
      const Chaine nom = liste == ListeAffichageEntreprise ? u"ColEntrepriseNomResp" : u"ColMatiereCode";
      TypeInfosColonne ligne = Ligne(liste, nom);
      ligne.Rang = 99;
      ligne.Taille.fill(11);
      VlmColon::GInfosColonnes->Modifier(curseur->NumeroArticleCourant(), ligne);
    }
    VlmGlobales::ReinitialiserOptionsAffichage();
    EXPECT_EQ(Ligne(ListeAffichageEntreprise, u"ColEntrepriseNomResp").Rang, 99u);
    EXPECT_EQ(Ligne(ListeAffichageEntreprise, u"ColEntrepriseNomResp").Taille[TailleColImp], 11);
    EXPECT_EQ(Ligne(ListeAffichageMatiere, u"ColMatiereCode").Rang, 1u);
    EXPECT_EQ(Ligne(ListeAffichageMatiere, u"ColMatiereCode").Taille[TailleColImp], 150);
    // No headquarters column shown in the companies' lists.
    for (TypeEnumereListe liste : {ListeAffichageEntreprise, ListeImpressionEntreprise})
      for (const std::string& nom : NomsAvec(liste, ColVisible))
        EXPECT_EQ(nom.find("SiegeSocial"), std::string::npos) << nom;
    EXPECT_TRUE(NomsAvec(ListeAffichageEntreprise, ColVisible).count("ColEntrepriseBidon"));
    // The LiveEdu columns: neither authorised nor visible, but in the
    // course list, where they are hidden, authorised with the flag.
    for (TypeEnumereListe liste :
         {ListeAffichageProf, ListeImpressionProf, ListeAffichageEleve, ListeImpressionEleve, ListeAffichageResponsable,
          ListeImpressionResponsable, ListeAffichagePersonnel, ListeImpressionPersonnel})
      for (const std::string& nom : NomsAvec(liste, ColAutorise))
        EXPECT_EQ(nom.find("LiveEdu"), std::string::npos) << liste << " " << nom;
    for (const char16_t* nom : {u"ColEleveMailLiveEdu", u"ColEleveMdPLiveEdu", u"ColEleveEtatLiveEdu"}) {
      const TypeAttributsColonne attributs = Ligne(ListeImpressionElevesParCours, nom).Attributs;
      EXPECT_FALSE(attributs.Contient(ColVisible));
      EXPECT_EQ(attributs.Contient(ColAutorise), drapeau);
    }
    // The user sees the pupils' logins, not the ENT ones.
    EXPECT_EQ(Ligne(ListeAffichageResponsable, u"ColResponsableLogin").Attributs.Contient(ColAutorise), true);
    EXPECT_EQ(Ligne(ListeAffichageResponsable, u"ColResponsableLoginENT").Attributs.Contient(ColAutorise), false);
    EXPECT_FALSE(Ligne(ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures").Attributs.Contient(ColVisible));
    EXPECT_TRUE(Ligne(ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures").Attributs.Contient(ColAutorise));
  }
}

// The file of the source tree's test data.
std::string CheminDonneesColon(const std::string& ANom) {
  return DossierSourcesEssai() + "/domain/tests/data/" + ANom;
}

std::string LireFichierColon(const std::string& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  std::ostringstream contenu;
  contenu << fichier.rdbuf();
  return contenu.str();
}

TEST(VlmColon, DeuxReinitialisationsDonnentLeCatalogueDeReference) {
  for (bool drapeau : {true, false}) {
    const std::string nom =
        drapeau ? "catalogue-colonnes-listes-completes.csv" : "catalogue-colonnes-listes-reduites.csv";
    TReinitialisationEssai r(drapeau);
    VlmGlobales::ReinitialiserOptionsAffichage();
    const std::string premier = CatalogueEnCsv();
    VlmGlobales::ReinitialiserOptionsAffichage();
    const std::string second = CatalogueEnCsv();
    EXPECT_EQ(second, premier) << nom;
    const std::string reference = LireFichierColon(CheminDonneesColon(nom));
    if (second != reference) {
      const std::filesystem::path obtenu = std::filesystem::temp_directory_path() / nom;
      std::ofstream(obtenu, std::ios::binary) << second;
      ADD_FAILURE() << nom << " differs from the reference; what the catalogue holds: " << obtenu;
    }
  }
}

}  // namespace VlmColonTest
