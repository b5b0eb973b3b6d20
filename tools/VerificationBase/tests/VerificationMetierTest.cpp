// The business checks of people, structure and timetable over a generated
// base file, end to end with the tool: the clean base passes 12; a copy
// given business faults of many kinds, written to its file, is reported by
// 12, repaired by 13 into a base that 12 finds clean, that reads back, and
// that differs from the clean base only in the seeded rows and what their
// repairs carry along.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/XiClientServeur.h"
#include "platform/Texte.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "tools/VerificationBase/tests/DifferencesBasesEssai.h"
#include "tools/VerificationBase/tests/VerificationFichierEssai.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationMetierTest {

namespace {

using namespace VerificationFichierEssai;
using DifferencesBasesEssai::Differences;
using VerificationBase::TBaseFichier;

class VerificationMetierFichier : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Dossier.Generer("mk-verification-metier"); }
  static void TearDownTestSuite() { Dossier.Retirer(); }

  static Chaine Fichier(const char* ANom) { return Dossier.Fichier(ANom); }
  static std::unique_ptr<TBaseFichier> Copie(const char* ANom) { return Dossier.Copie(ANom); }
  static std::string Signaler(const char* AEntree) { return Dossier.Signaler(AEntree); }
  static std::string Corriger(const char* AEntree, const char* ASortie) { return Dossier.Corriger(AEntree, ASortie); }
  static TDossierVerification Dossier;
};
TDossierVerification VerificationMetierFichier::Dossier;

}  // namespace

TEST_F(VerificationMetierFichier, BaseGenereePropre) { EXPECT_EQ(Signaler("propre.vlm"), ""); }

// A pupil and a guardian on one authenticator: 13 gives each its own, both
// with the shared login and password; the pupil's former authenticator,
// referred to by nobody, goes.
TEST_F(VerificationMetierFichier, AuthentifiantPartageSepare) {
  uint32_t eleve = 0, responsable = 0, partage = 0, ancien = 0;
  Chaine login, motDePasse;
  {
    auto copie = Copie("partage.vlm");
    TBaseXiVlm& base = *copie->BaseXi();
    eleve = Numeros(base.XiEleve()).at(2);
    responsable = Numeros(base.XiResponsable()).at(2);
    partage = Lire<TypeResponsable>(base.XiResponsable(), responsable).NumeroAuthentifiant;
    ancien = Lire<TypeEleve>(base.XiEleve(), eleve).NumeroAuthentifiant;
    ASSERT_NE(partage, 0u);
    ASSERT_NE(ancien, 0u);
    const TypeAuthentifiant authentifiant = Lire<TypeAuthentifiant>(base.XiAuthentifiant(), partage);
    login = authentifiant.Login.GetLogin();
    motDePasse = authentifiant.MotDePasse.GetMotDePasse();
    ASSERT_FALSE(login.empty());
    Endommager<TypeEleve>(base.XiEleve(), eleve, [&](TypeEleve& A) { A.NumeroAuthentifiant = partage; });
    copie->Enregistrer();
  }
  const std::string rapport = Signaler("partage.vlm");
  EXPECT_EQ(Compter(rapport, "Article est trop référencé !!!"), 1u) << rapport;
  EXPECT_EQ(Compter(rapport, "Article n'est pas référencé !!!"), 1u) << rapport;
  Corriger("partage.vlm", "partage-corrigee.vlm");
  EXPECT_EQ(Signaler("partage-corrigee.vlm"), "");

  TBaseFichier corrigee(Fichier("partage-corrigee.vlm"), false);
  TBaseXiVlm& base = *corrigee.BaseXi();
  const uint32_t deLEleve = Lire<TypeEleve>(base.XiEleve(), eleve).NumeroAuthentifiant;
  const uint32_t duResponsable = Lire<TypeResponsable>(base.XiResponsable(), responsable).NumeroAuthentifiant;
  // Numbers set free are given again: the shared and the forsaken numbers
  // may well be those of the new authenticators.
  EXPECT_EQ(base.XiAuthentifiant()->NbReferencements(deLEleve), 1u);
  EXPECT_EQ(base.XiAuthentifiant()->NbReferencements(duResponsable), 1u);
  EXPECT_NE(deLEleve, duResponsable);
  for (const uint32_t numero : {deLEleve, duResponsable}) {
    SCOPED_TRACE(numero);
    ASSERT_TRUE(base.XiAuthentifiant()->ArticleExiste(numero));
    const TypeAuthentifiant propre = Lire<TypeAuthentifiant>(base.XiAuthentifiant(), numero);
    EXPECT_EQ(Utf8V(propre.Login.GetLogin()), Utf8V(login));
    EXPECT_EQ(Utf8V(propre.MotDePasse.GetMotDePasse()), Utf8V(motDePasse));
  }
  EXPECT_EQ(Lire<TypeAuthentifiant>(base.XiAuthentifiant(), deLEleve).GenreConnexion, GConnex_Eleves);
  EXPECT_EQ(Lire<TypeAuthentifiant>(base.XiAuthentifiant(), duResponsable).GenreConnexion, GConnex_Resp);
}


namespace {

// The seeded copy: its rows by kind of fault, and what the report must show.
// A group composed of a room: the storage refuses to write such a row (it
// looks its component up in another table), so it is seeded in the open
// base only.
std::vector<uint32_t> SemerComposantesSalle(TBaseXiVlm& B) {
  const std::vector<uint32_t> groupes = Numeros(B.XiGroupe());
  const std::vector<uint32_t> salles = Numeros(B.XiSalle());
  std::vector<uint32_t> composantes;
  for (size_t i = 0; i < 2 && i < groupes.size() && i < salles.size(); ++i) {
    TypeRelationGroupeComposante composante;
    B.XiRelationGroupeComposante()->InitialiserArticle(composante);
    composante.NumeroGroupe = groupes[i];
    composante.GenreComposante = TypeGenreRessource::Salle;
    composante.NumeroComposante = salles[i];
    composantes.push_back(Ajouter(B.XiRelationGroupeComposante(), composante));
  }
  EXPECT_EQ(composantes.size(), 2u);
  return composantes;
}

// Two civilities of one built-in origin (the generated base has none): a
// file that holds them cannot be read again (the table's index of built-in
// origins holds one civility per origin), so they are seeded in the open
// base only. The second is made a user's, then given the origin in its
// record, as an old base may hold it.
void SemerCivilitesMadame(TBaseXiVlm& B, uint32_t& APremiere, uint32_t& ASeconde) {
  for (const uint32_t civilite : Numeros(B.XiCivilite()))
    ASSERT_EQ(Lire<TypeCivilite>(B.XiCivilite(), civilite).OrigineCreation, OCC_Utilisateur) << civilite;
  TypeCivilite civilite;
  B.XiCivilite()->InitialiserArticle(civilite);
  civilite.Nom = u"Mme (essai)";
  civilite.OrigineCreation = OCC_Pre_Madame;
  APremiere = Ajouter(B.XiCivilite(), civilite);
  civilite.Nom = u"Madame (essai)";
  civilite.OrigineCreation = OCC_Utilisateur;
  ASeconde = Ajouter(B.XiCivilite(), civilite);
  ASSERT_NE(APremiere, 0u);
  ASSERT_NE(ASeconde, 0u);
  const_cast<TypeCivilite*>(static_cast<const TypeCivilite*>(B.XiCivilite()->RecordDeNumero(ASeconde)))
      ->OrigineCreation = OCC_Pre_Madame;
}

struct TFautes {
  std::vector<uint32_t> ElevesEspaces, ProfesseursEspaces, ResponsablesEspaces, ClassesEspaces, GroupesQEL,
      GroupesVIRAMEL, MatieresEspaces, CopiesSansNom, FamillesGroupe,
      CoursDebordants, FeriesHorsAnnee, FeriesInverses, SallesGEP;
  uint32_t EleveDoublon = 0, ClasseDoublon = 0, EleveAuthentifiant = 0,
           ResponsableAuthentifiant = 0, AuthentifiantPartage = 0, AuthentifiantAbandonne = 0;
  Chaine NomClasseDoublon, NomEleveDoublon, PrenomEleveDoublon;
  uint32_t PlacesParJour = 0;
};

// Faults of the kinds the storage keeps: each written below the tables'
// checks into the base the tool then writes to its file.
void SemerFautes(TBaseXiVlm& B, TFautes& F) {
  const std::vector<uint32_t> eleves = Numeros(B.XiEleve());
  ASSERT_GE(eleves.size(), 10u);
  for (const size_t i : {0, 1, 2, 3, 4, 8, 9}) {
    F.ElevesEspaces.push_back(eleves[i]);
    Endommager<TypeEleve>(B.XiEleve(), eleves[i], [i](TypeEleve& A) {
      if (i % 2 == 0) A.Nom = A.Nom + u" ";
      else A.Prenom = u" " + A.Prenom;
    });
  }
  // The trimmed key of another pupil, born the same day.
  const TypeEleve modele = Lire<TypeEleve>(B.XiEleve(), eleves[6]);
  F.EleveDoublon = eleves[5];
  F.NomEleveDoublon = modele.Nom;
  F.PrenomEleveDoublon = modele.Prenom;
  Endommager<TypeEleve>(B.XiEleve(), eleves[5], [&](TypeEleve& A) {
    A.Nom = modele.Nom;
    A.Prenom = modele.Prenom + u" ";
    A.InfoNaissance = modele.InfoNaissance;
  });

  const std::vector<uint32_t> professeurs = Numeros(B.XiProfesseur());
  ASSERT_GE(professeurs.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    F.ProfesseursEspaces.push_back(professeurs[i]);
    Endommager<TypeProfesseur>(B.XiProfesseur(), professeurs[i], [i](TypeProfesseur& A) {
      if (i % 2 == 0) A.Nom = A.Nom + u"  ";
      else A.Prenom = u" " + A.Prenom;
    });
  }
  const std::vector<uint32_t> responsables = Numeros(B.XiResponsable());
  ASSERT_GE(responsables.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    F.ResponsablesEspaces.push_back(responsables[i]);
    Endommager<TypeResponsable>(B.XiResponsable(), responsables[i], [i](TypeResponsable& A) {
      if (i % 2 == 0) A.Nom = u" " + A.Nom;
      else A.Prenoms = A.Prenoms + u" ";
    });
  }
  // A pupil logs in with a guardian's authenticator; his own is left to
  // nobody.
  F.EleveAuthentifiant = eleves[7];
  F.ResponsableAuthentifiant = responsables[2];
  F.AuthentifiantPartage = Lire<TypeResponsable>(B.XiResponsable(), responsables[2]).NumeroAuthentifiant;
  F.AuthentifiantAbandonne = Lire<TypeEleve>(B.XiEleve(), eleves[7]).NumeroAuthentifiant;
  ASSERT_NE(F.AuthentifiantPartage, 0u);
  Endommager<TypeEleve>(B.XiEleve(), eleves[7], [&](TypeEleve& A) { A.NumeroAuthentifiant = F.AuthentifiantPartage; });

  const std::vector<uint32_t> classes = Numeros(B.XiClasse());
  ASSERT_GE(classes.size(), 4u);
  for (size_t i = 0; i < 2; ++i) {
    F.ClassesEspaces.push_back(classes[i]);
    Endommager<TypeClasse>(B.XiClasse(), classes[i], [](TypeClasse& A) { A.Nom = A.Nom + u" "; });
  }
  F.ClasseDoublon = classes[2];
  F.NomClasseDoublon = Lire<TypeClasse>(B.XiClasse(), classes[3]).Nom;
  Endommager<TypeClasse>(B.XiClasse(), classes[2], [&](TypeClasse& A) { A.Nom = F.NomClasseDoublon + u" "; });

  const std::vector<uint32_t> groupes = Numeros(B.XiGroupe());
  ASSERT_GE(groupes.size(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    F.GroupesQEL.push_back(groupes[i]);
    Endommager<TypeGroupe>(B.XiGroupe(), groupes[i], [](TypeGroupe& A) { A.NomQEL = A.NomQEL + u" "; });
  }
  F.GroupesVIRAMEL.push_back(groupes[3]);
  Endommager<TypeGroupe>(B.XiGroupe(), groupes[3], [](TypeGroupe& A) { A.NomVIRAMEL = u" " + A.NomVIRAMEL; });

  for (const uint32_t matiere : Numeros(B.XiMatiere())) {
    if (matiere == B.XiMatiere()->GetNumeroMatiereVide() || F.MatieresEspaces.size() == 3) continue;
    F.MatieresEspaces.push_back(matiere);
    Endommager<TypeMatiere>(B.XiMatiere(), matiere, [](TypeMatiere& A) { A.Libelle = A.Libelle + u" "; });
  }
  ASSERT_EQ(F.MatieresEspaces.size(), 3u);

  // User copies without name nor source.
  for (size_t i = 0; i < 4; ++i) {
    TypeCopieUtilisateur copie;
    B.XiCopieUtilisateur()->InitialiserArticle(copie);
    F.CopiesSansNom.push_back(Ajouter(B.XiCopieUtilisateur(), copie));
  }
  // Families of groups alone.
  for (size_t i = 0; i < 4; ++i) {
    TypeFamille famille;
    B.XiFamille()->InitialiserArticle(famille);
    famille.Nom = DepuisUtf8("Famille de groupes " + std::to_string(i));
    famille.GenresFamille = {FAM_Groupe};
    F.FamillesGroupe.push_back(Ajouter(B.XiFamille(), famille));
  }
  // Rooms of the administrative import whose names carry blanks.
  for (const char* nom : {" B98", "B99 "}) {
    TypeSalleGEP salle;
    B.XiSalleGEP()->InitialiserArticle(salle);
    salle.Nom = DepuisUtf8(nom);
    F.SallesGEP.push_back(Ajouter(B.XiSalleGEP(), salle));
  }

  // Courses placed so that they run past the end of their day.
  F.PlacesParJour = B.ParametresGrille()->GetPlacesParJour();
  ASSERT_GE(F.PlacesParJour, 4u);
  for (const uint32_t numero : Numeros(B.XiCours())) {
    const TypeCours cours = Lire<TypeCours>(B.XiCours(), numero);
    if (cours.StatutCours != EnseignementNormal || cours.Parente != CoursSimple || !CoursPlace(cours)) continue;
    if (F.CoursDebordants.size() < 3) {
      F.CoursDebordants.push_back(numero);
      const uint32_t parJour = F.PlacesParJour;
      Endommager<TypeCours>(B.XiCours(), numero, [parJour](TypeCours& A) {
        A.Place = A.Place / parJour * parJour + parJour - 1;
        A.Duree = 3;
      });
    }
  }
  ASSERT_EQ(F.CoursDebordants.size(), 3u);

  // Holidays out of the year, or ending before they start.
  const TDateTime premiere = B.ParametresAnnee()->GetPremiereDate();
  const double feries[][2] = {{365, 365}, {-1, 0}, {400, 401}, {10, 5}};
  for (const auto& dates : feries) {
    TypeJourFerie ferie;
    B.XiJourFerie()->InitialiserArticle(ferie);
    ferie.DateDebut = premiere + dates[0];
    ferie.DateFin = premiere + dates[1];
    ferie.Libelle = u"Férié de l'essai";
    (dates[0] > dates[1] ? F.FeriesInverses : F.FeriesHorsAnnee).push_back(Ajouter(B.XiJourFerie(), ferie));
  }
}

}  // namespace

TEST_F(VerificationMetierFichier, FautesMetierSemeesSignaleesPuisReparees) {
  TFautes F;
  {
    auto copie = Copie("fautes.vlm");
    SemerFautes(*copie->BaseXi(), F);
    if (HasFatalFailure()) return;
    copie->Enregistrer();
  }
  // The file keeps them.
  {
    TBaseFichier relue(Fichier("fautes.vlm"), false);
    TBaseXiVlm& B = *relue.BaseXi();
    EXPECT_EQ(Utf8V(Lire<TypeEleve>(B.XiEleve(), F.EleveDoublon).Prenom), Utf8V(F.PrenomEleveDoublon) + " ");
    EXPECT_EQ(Lire<TypeEleve>(B.XiEleve(), F.EleveAuthentifiant).NumeroAuthentifiant, F.AuthentifiantPartage);
    for (const uint32_t n : F.CopiesSansNom) EXPECT_TRUE(B.XiCopieUtilisateur()->ArticleExiste(n)) << n;
    for (const uint32_t n : F.CoursDebordants) EXPECT_EQ(Lire<TypeCours>(B.XiCours(), n).Duree, 3u) << n;
    for (const uint32_t n : F.FeriesInverses) EXPECT_TRUE(B.XiJourFerie()->ArticleExiste(n)) << n;
  }

  const std::string rapport = Signaler("fautes.vlm");
  struct TCompte {
    const char* Motif;
    size_t Nombre;
  };
  const TCompte comptes[] = {
      {"Le nom ou prénom de l'élève numéro ", F.ElevesEspaces.size()},
      {"existe déjà sans espace", 2},
      {"Le nom ou prénom du professeur numéro ", F.ProfesseursEspaces.size()},
      {"Une des clés uniques du responsable numéro ", F.ResponsablesEspaces.size()},
      {"Le nom de la classe numéro ", F.ClassesEspaces.size()},
      {"Le NomQEL du groupe numéro ", F.GroupesQEL.size()},
      {"Le NomVIRAMEL du groupe numéro ", F.GroupesVIRAMEL.size()},
      {"Le code ou libellé de la matière ", F.MatieresEspaces.size()},
      {" a un champ nom non renseigné.", F.CopiesSansNom.size()},
      {"GenreFamille incorrect pour la Famille numéro ", F.FamillesGroupe.size()},
      {"Le nom de la salle gep numéro ", F.SallesGEP.size()},
      {"Cours débordant de la grille", F.CoursDebordants.size()},
      {"DateDebut incorrect pour le JourFerie numéro ", F.FeriesHorsAnnee.size()},
      // Under 12 a holiday wholly after the year is reported for both dates
      // (the motif also ends the inverted holidays' text).
      {"DateFin incorrect pour le JourFerie numéro ", 2 + F.FeriesInverses.size()},
      {"DateDebut > DateFin incorrect pour le JourFerie numéro ", F.FeriesInverses.size()},
      {"Article est trop référencé !!!", 1},
      {"Article n'est pas référencé !!!", 1},
  };
  size_t seme = 0;
  for (const TCompte& c : comptes) {
    EXPECT_EQ(Compter(rapport, c.Motif), c.Nombre) << c.Motif << "\n" << rapport;
    seme += c.Nombre;
  }
  // With the eight seeded in the open base (below).
  EXPECT_GE(seme + 8, 50u);
  // A few lines word for word.
  for (const std::string& ligne :
       {"L'élève numéro " + N(F.EleveDoublon) + " existe déjà sans espace",
        "La classe numéro " + N(F.ClasseDoublon) + " existe déjà sans espace",
        "Le nom de la classe numéro " + N(F.ClassesEspaces[0]) + " contient des espaces",
        "GenreFamille incorrect pour la Famille numéro " + N(F.FamillesGroupe[1]),
        "DateDebut > DateFin incorrect pour le JourFerie numéro " + N(F.FeriesInverses[0]),
        "La copie utilisateur n°" + N(F.CopiesSansNom[2]) + " a un champ nom non renseigné."})
    EXPECT_TRUE(ALaLigne(rapport, ligne)) << ligne << "\n" << rapport;

  const std::string correction = Corriger("fautes.vlm", "corrigee.vlm");
  EXPECT_EQ(Compter(correction, "Suppression impossible"), 0u) << correction;
  EXPECT_EQ(Signaler("corrigee.vlm"), "") << correction;

  // What differs from the clean base: the rows whose repair does not give
  // back the clean value, and what the repairs carry along. A key trimmed
  // back, a father number restored, a seeded row deleted show nothing.
  TBaseFichier propre(Fichier("propre.vlm"), false, 0);
  TBaseFichier corrigee(Fichier("corrigee.vlm"), false, 1);
  TBaseXiVlm& B = *corrigee.BaseXi();
  Lignes attendues{
      "TXiEleve " + N(F.EleveDoublon) + " modifié",
      "TXiClasse " + N(F.ClasseDoublon) + " modifié",
      // The shared authenticator split in two, the pupil's own gone.
      "TXiEleve " + N(F.EleveAuthentifiant) + " modifié",
      "TXiResponsable " + N(F.ResponsableAuthentifiant) + " modifié",
  };
  for (const uint32_t n : F.CoursDebordants) attendues.insert("TXiCours " + N(n) + " modifié");
  for (const uint32_t n : F.SallesGEP) attendues.insert("TXiSalleGEP " + N(n) + " ajouté");
  // A guardian whose key is rewritten with its contact record gets a new
  // one.
  attendues.insert("TXiResponsable " + N(F.ResponsablesEspaces[1]) + " modifié");
  attendues.insert("TXiCoordonnees " + N(Numeros(propre.BaseXi()->XiCoordonnees()).back() + 1) + " ajouté");
  // The file numbers a table's articles anew from the first gap: the
  // authenticators after the shared one come one number lower, and the
  // persons that hold them follow.
  Lignes autres;
  for (const std::string& ligne : Differences(*propre.BaseXi(), B)) {
    std::istringstream mots(ligne);
    std::string table, champ;
    uint32_t numero = 0;
    mots >> table >> numero >> champ;
    if (table == "TXiAuthentifiant" && (numero >= F.AuthentifiantPartage || numero == F.AuthentifiantAbandonne))
      continue;
    if (champ.rfind("NumeroAuthentifiant", 0) == 0 && attendues.count(table + " " + N(numero) + " modifié") == 0) {
      for (int32_t rang = 0; rang < propre.BaseXi()->NbTables(); ++rang) {
        TXiClientServeur_* avant = propre.BaseXi()->GetTableParRang(rang);
        if (Utf8V(avant->ClassName()) == table && LireValeur(avant, numero, DepuisUtf8(champ)) > F.AuthentifiantPartage)
          champ.clear();
      }
      if (champ.empty()) continue;
    }
    autres.insert(ligne);
  }
  for (const std::string& ligne : Rangees(autres)) EXPECT_EQ(attendues.count(ligne), 1u) << ligne;
  const Lignes rangees = Rangees(Differences(*propre.BaseXi(), B));
  for (const std::string& ligne : attendues)
    if (ligne.rfind("TXiAuthentifiant", 0) != 0) EXPECT_EQ(rangees.count(ligne), 1u) << ligne;
  EXPECT_EQ(Numeros(B.XiAuthentifiant()).size(), Numeros(propre.BaseXi()->XiAuthentifiant()).size());

  // The repairs themselves.
  const TypeEleve doublon = Lire<TypeEleve>(B.XiEleve(), F.EleveDoublon);
  EXPECT_EQ(Utf8V(doublon.Nom), Utf8V(F.NomEleveDoublon) + "_1");
  EXPECT_EQ(Utf8V(doublon.Prenom), Utf8V(F.PrenomEleveDoublon) + "_1");
  EXPECT_EQ(Utf8V(Lire<TypeClasse>(B.XiClasse(), F.ClasseDoublon).Nom), Utf8V(F.NomClasseDoublon) + "_1");
  for (const uint32_t n : F.CoursDebordants) {
    const TypeCours cours = Lire<TypeCours>(B.XiCours(), n);
    EXPECT_EQ(cours.Place % F.PlacesParJour + cours.Duree, F.PlacesParJour) << n;
  }
  EXPECT_EQ(Utf8V(Lire<TypeSalleGEP>(B.XiSalleGEP(), F.SallesGEP[0]).Nom), "B98");
  EXPECT_EQ(Utf8V(Lire<TypeSalleGEP>(B.XiSalleGEP(), F.SallesGEP[1]).Nom), "B99");
}


// The faults the storage does not keep, in the open base: reported by 12,
// repaired by 13, then clean.
TEST_F(VerificationMetierFichier, FautesHorsFichierSignaleesPuisReparees) {
  const std::unique_ptr<TDeclarationsVerification> declarations =
      TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
  TFabriqueVerificateurBaseVlm::Enregistrer();
  struct TRetrait {
    ~TRetrait() { TFabriqueVerificateurBaseVlm::Retirer(); }
  } retrait;
  auto copie = Copie("composantes.vlm");
  TBaseXiVlm& B = *copie->BaseXi();
  const std::vector<uint32_t> composantes = SemerComposantesSalle(B);
  ASSERT_EQ(composantes.size(), 2u);
  uint32_t premiere = 0, seconde = 0;
  SemerCivilitesMadame(B, premiere, seconde);
  if (HasFatalFailure()) return;
  // Simple courses whose father number is 0: the storage reads such a
  // course back with its own number.
  std::vector<uint32_t> sansPere;
  for (const uint32_t numero : Numeros(B.XiCours())) {
    const TypeCours cours = Lire<TypeCours>(B.XiCours(), numero);
    if (cours.Parente != CoursSimple || cours.NumeroCoursPere != numero || sansPere.size() == 4) continue;
    sansPere.push_back(numero);
    Endommager<TypeCours>(B.XiCours(), numero, [](TypeCours& A) { A.NumeroCoursPere = 0; });
  }
  ASSERT_EQ(sansPere.size(), 4u);
  const std::string rapport = VerificationBase::VerifierBase(*copie, 12, *declarations);
  EXPECT_EQ(Compter(rapport, "Trop d'articles preexistants de type OCC_Pre_Madame !!!"), 2u) << rapport;
  EXPECT_EQ(Compter(rapport, "Désynchronisation entre Parente / NumeroCoursPere et les relations cours"), 4u)
      << rapport;
  EXPECT_EQ(Compter(rapport, "GenreComposante incorrecte pour le RelationGroupeComposante numéro "), 2u) << rapport;
  for (const uint32_t n : composantes)
    EXPECT_TRUE(
        ALaLigne(rapport, "GenreComposante incorrecte pour le RelationGroupeComposante numéro " + N(n)))
        << rapport;
  VerificationBase::VerifierBase(*copie, 13, *declarations);
  for (const uint32_t n : composantes) EXPECT_FALSE(B.XiRelationGroupeComposante()->ArticleExiste(n)) << n;
  for (const uint32_t n : sansPere) EXPECT_EQ(Lire<TypeCours>(B.XiCours(), n).NumeroCoursPere, n) << n;
  // The first examined of the two becomes a user's; the other keeps it.
  EXPECT_EQ(Lire<TypeCivilite>(B.XiCivilite(), premiere).OrigineCreation, OCC_Utilisateur);
  EXPECT_EQ(Lire<TypeCivilite>(B.XiCivilite(), seconde).OrigineCreation, OCC_Pre_Madame);
  EXPECT_EQ(VerificationBase::VerifierBase(*copie, 12, *declarations), "");
}

}  // namespace VerificationMetierTest
