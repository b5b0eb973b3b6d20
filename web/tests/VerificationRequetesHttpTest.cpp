#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/tests/DomaineEssai.h"
#include "pages/DeclarationsPages.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/BufferSaisieClientLeger.h"
#include "shell/CustomJournal.h"

namespace VerificationRequetesHttpTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// Guardian A follows E1 in the parents' space; his access to E2 is
// withdrawn; E3 belongs to another family (D). Teachers P1 and P2; P2's
// profile forbids absence input.
struct TEcole {
  TEcole() : B(0) {
    B.Professeur(u"Interne");
    E1 = B.Eleve(u"E1");
    E2 = B.Eleve(u"E2");
    E3 = B.Eleve(u"E3");
    A = Responsable(u"Zola");
    D = Responsable(u"Balzac");
    Relation(E1, A, true);
    Relation(E2, A, false);
    Relation(E3, D, true);
    P1 = B.Professeur(u"P1", Profil(u"Avec absences", true));
    P2 = B.Professeur(u"P2", Profil(u"Sans absences", false));
    // E1 in class C1 and group G1, E3 in class C2.
    C1 = B.Classe(u"C1");
    C2 = B.Classe(u"C2");
    G1 = B.Groupe(u"G1");
    const TDateTime debut = EncodeDate(2025, 9, 1), fin = EncodeDate(2026, 7, 3);
    B.Appartenance(TypeGenreRessource::Classe, C1, E1, debut, fin);
    B.Appartenance(TypeGenreRessource::Groupe, G1, E1, debut, fin);
    B.Appartenance(TypeGenreRessource::Classe, C2, E3, debut, fin);
    S1 = Personnel(u"S1");
    S2 = Personnel(u"S2");
    DeclarerPages();
    Registre = std::make_unique<TGestionnaireRequetesHttp>(B.Base, nullptr, false);
    EXPECT_TRUE(A != 0 && D != 0 && S1 != 0 && S2 != 0);
  }
  uint32_t Profil(const char16_t* ALibelle, bool AAbsences) {
    TypeAutorisationProfesseur profil;
    B->XiAutorisationProfesseur()->InitialiserArticle(profil);
    profil.Libelle = ALibelle;
    profil.AutInternet.AutAbsence.AutoriserSaisie = AAbsences;
    return CreerLigne(*B->XiAutorisationProfesseur(), profil);
  }
  uint32_t Personnel(const char16_t* ANom) {
    TypePersonnel personnel;
    B->XiPersonnel()->InitialiserArticle(personnel);
    personnel.Nom = ANom;
    return CreerLigne(*B->XiPersonnel(), personnel);
  }
  uint32_t Responsable(const char16_t* ANom) {
    TypeResponsable responsable;
    B->XiResponsable()->InitialiserArticle(responsable);
    responsable.Nom = ANom;
    return CreerLigne(*B->XiResponsable(), responsable);
  }
  void Relation(uint32_t AEleve, uint32_t AResponsable, bool AAcces) {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = 1;
    relation.AccesEspaceParents = AAcces;
    CreerLigne(*B->XiRelationEleveResponsable(), relation);
  }
  // The ident that the browser writes in N.
  std::string Eleve(uint32_t ANumero) const { return std::to_string(B->XiEleve()->GetIdentDeNumero(ANumero)); }
  std::string Prof(uint32_t ANumero) const {
    return std::to_string(B->XiProfesseur()->GetIdentDeNumero(ANumero));
  }
  std::string Classe(uint32_t ANumero) const { return std::to_string(B->XiClasse()->GetIdentDeNumero(ANumero)); }
  std::string Groupe(uint32_t ANumero) const { return std::to_string(B->XiGroupe()->GetIdentDeNumero(ANumero)); }
  std::string Resp(uint32_t ANumero) const {
    return std::to_string(B->XiResponsable()->GetIdentDeNumero(ANumero));
  }
  std::string Perso(uint32_t ANumero) const {
    return std::to_string(B->XiPersonnel()->GetIdentDeNumero(ANumero));
  }
  TBaseCouranteEssai B;
  uint32_t E1 = 0, E2 = 0, E3 = 0, A = 0, D = 0, P1 = 0, P2 = 0, C1 = 0, C2 = 0, G1 = 0, S1 = 0, S2 = 0;
  std::unique_ptr<TGestionnaireRequetesHttp> Registre;
};

std::string Signature(const std::string& AMembre) {
  return "<_Signature_>" + AMembre + "<Onglet G=\"13\"/></_Signature_>";
}

}  // namespace

TEST(GestionnaireRequetesHttp, VerificationDesRequetes) {
  TEcole e;
  const std::string membreE1 = "<Membre G=\"4\" N=\"" + e.Eleve(e.E1) + "\"/>";
  const struct {
    const char* Cas;
    const char16_t* Nom;
    TypeGenreEspace Espace;
    uint32_t Utilisateur;
    bool Authentifie;
    std::string Requete;
    bool Attendu;
  } cas[] = {
      {"parent, son enfant", u"PageBulletins", Espace_Parent, e.A, true,
       "<P>" + Signature(membreE1) + "<Eleve N=\"" + e.Eleve(e.E1) + "\"/></P>", true},
      {"parent, élève d'une autre famille", u"PageBulletins", Espace_Parent, e.A, true,
       "<P>" + Signature(membreE1) + "<Eleve N=\"" + e.Eleve(e.E3) + "\"/></P>", false},
      {"parent, identifiants de son enfant", u"PageCompteEleve", Espace_Parent, e.A, true,
       "<P>" + Signature(membreE1) + "<Eleve N=\"" + e.Eleve(e.E1) + "\"/></P>", true},
      {"parent, identifiants de l'enfant d'une autre famille", u"PageCompteEleve", Espace_Parent, e.A, true,
       "<P>" + Signature(membreE1) + "<Eleve N=\"" + e.Eleve(e.E3) + "\"/></P>", false},
      {"parent, enfant retiré de l'espace", u"PageBulletins", Espace_Parent, e.A, true,
       "<P>" + Signature(membreE1) + "<Eleve N=\"" + e.Eleve(e.E2) + "\"/></P>", false},
      {"parent, membre retiré de l'espace", u"PageBulletins", Mobile_Parent, e.A, true,
       "<P>" + Signature("<Membre G=\"4\" N=\"" + e.Eleve(e.E2) + "\"/>") + "</P>", false},
      {"parent, signature sans membre", u"PageBulletins", Espace_Parent, e.A, true, "<P>" + Signature("") + "</P>",
       false},
      {"élève, autre élève en membre", u"PageBulletins", Espace_Eleve, e.E1, true,
       "<P>" + Signature("") + "<Membre G=\"4\" N=\"" + e.Eleve(e.E2) + "\"/></P>", false},
      {"élève, sans élève ni membre", u"PageBulletins", Espace_Eleve, e.E1, true, "<P>" + Signature("") + "</P>",
       true},
      {"élève, lui-même", u"PageBulletins", Mobile_Eleve, e.E1, true,
       "<P>" + Signature("") + "<Eleve N=\"" + e.Eleve(e.E1) + "\"/><Membre N=\"" + e.Eleve(e.E1) + "\"/></P>",
       true},
      {"élève, utilisateur usurpé", u"PageBulletins", Espace_Eleve, e.E1, true,
       "<P>" + Signature("") + "<Utilisateur G=\"4\" N=\"" + e.Eleve(e.E2) + "\"/></P>", false},
      {"professeur, un autre professeur", u"PageBulletins", Espace_Professeur, e.P1, true,
       "<P>" + Signature("") + "<Professeur N=\"" + e.Prof(e.P2) + "\"/></P>", false},
      {"professeur mobile, un autre professeur", u"PageBulletins", Mobile_Professeur, e.P1, true,
       "<P>" + Signature("") + "<Professeur N=\"" + e.Prof(e.P2) + "\"/></P>", false},
      {"professeur, lui-même", u"PageBulletins", Espace_Professeur, e.P1, true,
       "<P>" + Signature("") + "<Professeur N=\"" + e.Prof(e.P1) + "\"/></P>", true},
      {"authentifié sans signature", u"PageBulletins", Espace_Eleve, e.E1, true, "<P/>", false},
      {"signature sans onglet", u"PageBulletins", Espace_Eleve, e.E1, true, "<P><_Signature_/></P>", false},
      {"pas encore authentifié", u"PageBulletins", Espace_Eleve, e.E1, false, "<P/>", true},
      {"suivi d'une saisie sans signature", u"TraitementEnCours", Espace_Eleve, e.E1, true, "<P/>", true},
  };
  for (const auto& c : cas) {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(DepuisUtf8(c.Requete));
    EXPECT_EQ(e.Registre->RequeteAutorisee(c.Nom, document.ElementDocument(), c.Authentifie, c.Espace, c.Utilisateur),
              c.Attendu)
        << c.Cas;
  }
}

// Every node that names a person, a class or a group is checked by the
// space's rule, "Ressource" by its G: a pupil names himself, his class and
// his group; a parent his children and their classes; nobody a teacher
// outside the teachers' and academy spaces; the staff names any row but
// another staff member as himself.
TEST(GestionnaireRequetesHttp, ToutNoeudQuiNommeUneLigne) {
  TEcole e;
  const auto noeud = [](const char* ANom, int AGenre, const std::string& AIdent) {
    return std::string("<") + ANom + (AGenre >= 0 ? " G=\"" + std::to_string(AGenre) + "\"" : std::string()) +
           " N=\"" + AIdent + "\"/>";
  };
  const std::string membreE1 = "<Membre G=\"4\" N=\"" + e.Eleve(e.E1) + "\"/>";
  const struct {
    const char* Cas;
    TypeGenreEspace Espace;
    uint32_t Utilisateur;
    std::string Noeuds;
    bool Attendu;
  } cas[] = {
      {"élève, sa ressource", Espace_Eleve, e.E1, noeud("Ressource", 4, e.Eleve(e.E1)), true},
      {"élève, un autre élève en ressource", Espace_Eleve, e.E1, noeud("Ressource", 4, e.Eleve(e.E2)), false},
      {"élève, un professeur en ressource", Espace_Eleve, e.E1, noeud("Ressource", 3, e.Prof(e.P1)), false},
      {"élève mobile, un professeur en ressource", Mobile_Eleve, e.E1, noeud("Ressource", 3, e.Prof(e.P1)), false},
      {"élève, genre sans ligne", Espace_Eleve, e.E1, noeud("Ressource", 3, "0"), true},
      {"élève, ressource inconnue", Espace_Eleve, e.E1, noeud("Ressource", 4, "999999"), false},
      {"élève, sa classe", Espace_Eleve, e.E1, noeud("Ressource", 1, e.Classe(e.C1)), true},
      {"élève, son groupe", Espace_Eleve, e.E1, noeud("Ressource", 2, e.Groupe(e.G1)), true},
      {"élève, une autre classe", Espace_Eleve, e.E1, noeud("Classe", -1, e.Classe(e.C2)), false},
      {"élève, une autre classe en ressource", Espace_Eleve, e.E1, noeud("Ressource", 1, e.Classe(e.C2)), false},
      {"élève, niveau d'orientation", Espace_Eleve, e.E1, noeud("Ressource", 6, "1"), true},
      {"élève, un responsable", Espace_Eleve, e.E1, noeud("Ressource", 5, e.Resp(e.A)), false},
      {"élève, sélection d'un autre élève", Espace_Eleve, e.E1,
       "<Eleve N=\"" + e.Eleve(e.E1) + "\">" + noeud("Eleve", -1, e.Eleve(e.E2)) + "</Eleve>", false},
      {"élève, le second nœud Eleve", Espace_Eleve, e.E1,
       noeud("Eleve", -1, e.Eleve(e.E1)) + noeud("Eleve", -1, e.Eleve(e.E2)), false},
      {"parent, son enfant en ressource", Espace_Parent, e.A, noeud("Ressource", 4, e.Eleve(e.E1)), true},
      {"parent, un autre élève en ressource", Espace_Parent, e.A, noeud("Ressource", 4, e.Eleve(e.E3)),
       false},
      {"parent, un professeur en ressource", Mobile_Parent, e.A, noeud("Ressource", 3, e.Prof(e.P1)),
       false},
      {"parent, les courriels des professeurs", Espace_Parent, e.A, noeud("Ressource", 3, "0"), true},
      {"parent, la classe de son enfant", Espace_Parent, e.A, noeud("Classe", -1, e.Classe(e.C1)), true},
      {"parent, la classe d'une autre famille", Espace_Parent, e.A,
       noeud("ClasseDeLeleve", -1, e.Classe(e.C2)), false},
      {"parent, lui-même", Espace_Parent, e.A, noeud("Ressource", 5, e.Resp(e.A)), true},
      {"parent, un autre responsable", Espace_Parent, e.A, noeud("Ressource", 5, e.Resp(e.D)), false},
      {"parent, sélection d'un élève d'une autre famille", Espace_Parent, e.A,
       "<Eleve N=\"" + e.Eleve(e.E1) + "\">" + noeud("Eleve", -1, e.Eleve(e.E3)) + "</Eleve>", false},
      {"professeur, lui-même en ressource", Espace_Professeur, e.P1, noeud("Ressource", 3, e.Prof(e.P1)), true},
      {"professeur, un autre en ressource", Espace_Professeur, e.P1, noeud("Ressource", 3, e.Prof(e.P2)), false},
      {"professeur, un autre en membre", Mobile_Professeur, e.P1, noeud("Membre", -1, e.Prof(e.P2)), false},
      {"professeur, un élève (ses listes en décident)", Espace_Professeur, e.P1, noeud("Ressource", 4, e.Eleve(e.E3)),
       true},
      {"professeur, un responsable", Espace_Professeur, e.P1, noeud("Ressource", 5, e.Resp(e.A)), false},
      {"académie, un élève", Espace_Academie, 1, noeud("Eleve", -1, e.Eleve(e.E1)), false},
      {"personnel, lui-même", Espace_Etablissement, e.S1, noeud("Professeur", 34, e.Perso(e.S1)), true},
      {"personnel, un autre en utilisateur", Espace_Etablissement, e.S1, noeud("Ressource", 34, e.Perso(e.S2)),
       false},
      {"personnel, un professeur", Espace_Etablissement, e.S1, noeud("Ressource", 3, e.Prof(e.P2)), true},
      {"personnel, un élève", Espace_Etablissement, e.S1, noeud("Eleve", -1, e.Eleve(e.E3)), true},
      {"utilisateur inconnu", Espace_Eleve, e.E1, noeud("Utilisateur", 4, "999999"), false},
  };
  for (const auto& c : cas) {
    IXMLDocument document = TDocumentXml::Creer();
    const bool parent = c.Espace == Espace_Parent || c.Espace == Mobile_Parent;
    document.ChargerXml(DepuisUtf8("<P>" + Signature(parent ? membreE1 : "") + c.Noeuds + "</P>"));
    EXPECT_EQ(e.Registre->RequeteAutorisee(u"PageEmploiDuTemps", document.ElementDocument(), true, c.Espace,
                                           c.Utilisateur),
              c.Attendu)
        << c.Cas;
  }
}

// Keeps every line of the journal "Saisie".
class TJournalSaisieEssai : public TCustomJournal {
 public:
  TJournalSaisieEssai() : TCustomJournal(u"Saisie", u"/inexistant/Journaux/Saisies/.log", true, 0, false) {}
  Chaine GetTypeMime() override { return u"text/plain"; }
  void Ecrire(const Chaine& ATexte) override { Lignes.push_back(VersUtf8(ATexte)); }
  std::vector<std::string> Lignes;
};

// The main server reads every node of an input: in the spaces whose user
// names only himself and the rows given to him, a person, a class or a
// group named anywhere in an input gets the check the root's children get,
// whatever its depth or form; the same nodes naming the user's own rows
// pass. In the staff's spaces, rows below the root are the data the input
// records (a file's teacher), as before.
TEST(GestionnaireRequetesHttp, NoeudsDesSaisiesEnProfondeur) {
  TEcole e;
  const auto noeud = [](const char* ANom, int AGenre, const std::string& AIdent, const std::string& ADedans = "") {
    const std::string debut = std::string("<") + ANom +
                              (AGenre >= 0 ? " G=\"" + std::to_string(AGenre) + "\"" : std::string()) + " N=\"" +
                              AIdent + "\"";
    return ADedans.empty() ? debut + "/>" : debut + ">" + ADedans + "</" + ANom + ">";
  };
  const auto allergie = [&](const std::string& AEleve) {
    return "<ListeAllergies>" + noeud("Allergie", -1, "1", noeud("Eleve", -1, AEleve)) + "</ListeAllergies>";
  };
  const std::string membreE1 = "<Membre G=\"4\" N=\"" + e.Eleve(e.E1) + "\"/>";
  const std::string e1 = e.Eleve(e.E1), e2 = e.Eleve(e.E2), e3 = e.Eleve(e.E3);
  const struct {
    const char* Cas;
    const char16_t* Nom;
    TypeGenreEspace Espace;
    uint32_t Utilisateur;
    std::string Signature;
    std::string Noeuds;
    bool Attendu;
  } cas[] = {
      {"parent, allergie de son enfant", u"SaisieInfoMedicales", Espace_Parent, e.A, membreE1, allergie(e1), true},
      {"parent, allergie d'un élève d'une autre famille", u"SaisieInfoMedicales", Espace_Parent, e.A, membreE1,
       allergie(e3), false},
      {"parent mobile, allergie d'un élève d'une autre famille", u"SaisieInfoMedicales", Mobile_Parent, e.A, membreE1,
       allergie(e3), false},
      {"parent, allergie de l'enfant retiré de l'espace", u"SaisieInfoMedicales", Espace_Parent, e.A, membreE1,
       allergie(e2), false},
      {"parent, profondeur 2", u"SaisieInformations", Espace_Parent, e.A, membreE1,
       "<Donnees>" + noeud("Eleve", -1, e3) + "</Donnees>", false},
      {"parent, profondeur 2, son enfant", u"SaisieInformations", Espace_Parent, e.A, membreE1,
       "<Donnees>" + noeud("Eleve", -1, e1) + "</Donnees>", true},
      {"parent, dans une liste, après son enfant", u"SaisieOrientations", Espace_Parent, e.A, membreE1,
       "<ListeEleves>" + noeud("Eleve", -1, e1) + noeud("Eleve", -1, e3) + "</ListeEleves>", false},
      {"parent, profondeur 6", u"SaisieActualites", Espace_Parent, e.A, membreE1,
       "<A><B><C><D><E>" + noeud("Eleve", 4, e3) + "</E></D></C></B></A>", false},
      {"parent, ressource d'un autre élève", u"SaisieActualites", Espace_Parent, e.A, membreE1,
       "<Actualite N=\"1\">" + noeud("Ressource", 4, e3) + "</Actualite>", false},
      {"parent, ressource de son enfant", u"SaisieActualites", Espace_Parent, e.A, membreE1,
       "<Actualite N=\"1\">" + noeud("Ressource", 4, e1) + "</Actualite>", true},
      {"parent, membre imbriqué d'une autre famille", u"SaisieActualites", Espace_Parent, e.A, membreE1,
       "<Actualite N=\"1\">" + noeud("Membre", 4, e3) + "</Actualite>", false},
      {"parent, classe imbriquée d'une autre famille", u"SaisieActualites", Espace_Parent, e.A, membreE1,
       "<Reponse>" + noeud("Classe", -1, e.Classe(e.C2)) + "</Reponse>", false},
      {"parent, classe imbriquée de son enfant", u"SaisieActualites", Espace_Parent, e.A, membreE1,
       "<Reponse>" + noeud("Classe", -1, e.Classe(e.C1)) + "</Reponse>", true},
      {"parent, professeur imbriqué", u"SaisieActualites", Espace_Parent, e.A, membreE1,
       "<Reponse>" + noeud("Professeur", -1, e.Prof(e.P1)) + "</Reponse>", false},
      {"parent, autre responsable dans la signature", u"SaisiePresence", Espace_Parent, e.A,
       membreE1 + noeud("Utilisateur", 5, e.Resp(e.D)), "", false},
      {"parent, lignes sans personne", u"SaisieInfoMedicales", Espace_Parent, e.A, membreE1,
       "<ListeAllergies>" + noeud("Allergie", -1, "1", "<Actif T=\"2\">true</Actif>") + "</ListeAllergies>", true},
      {"élève, actualité d'un autre élève", u"SaisieActualites", Espace_Eleve, e.E1, "",
       "<Actualite N=\"1\">" + noeud("Eleve", -1, e2) + "</Actualite>", false},
      {"élève, actualité à son nom", u"SaisieActualites", Espace_Eleve, e.E1, "",
       "<Actualite N=\"1\">" + noeud("Eleve", -1, e1) + "</Actualite>", true},
      {"élève mobile, profondeur 3", u"SaisieActualites", Mobile_Eleve, e.E1, "",
       "<Actualite N=\"1\"><Reponse>" + noeud("Eleve", 4, e3) + "</Reponse></Actualite>", false},
      {"élève, autre élève en membre de la signature", u"SaisiePresence", Espace_Eleve, e.E1,
       noeud("Membre", 4, e2), "", false},
      {"élève, lui-même en membre de la signature", u"SaisiePresence", Espace_Eleve, e.E1, noeud("Membre", 4, e1), "",
       true},
      {"élève, sélection imbriquée", u"Navigation", Espace_Eleve, e.E1, "",
       noeud("Eleve", -1, e1, "<Liste>" + noeud("Eleve", -1, e2) + "</Liste>"), false},
      {"professeur, le professeur d'un dossier", u"SaisieDossiersVieScolaire", Espace_Professeur, e.P1, "",
       noeud("Eleve", -1, e3, noeud("Dossier", 0, "1", noeud("Professeur", -1, e.Prof(e.P2)))), true},
      {"personnel, un collègue dans une punition", u"SaisiePunitions", Espace_Etablissement, e.S1, "",
       "<Punition N=\"1\">" + noeud("Ressource", 34, e.Perso(e.S2)) + "</Punition>", true},
  };
  for (const auto& c : cas) {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(DepuisUtf8("<P>" + Signature(c.Signature) + c.Noeuds + "</P>"));
    EXPECT_EQ(e.Registre->RequeteAutorisee(c.Nom, document.ElementDocument(), true, c.Espace, c.Utilisateur),
              c.Attendu)
        << c.Cas;
  }
}

// A refused input is journalled once, with the node that gave it away; an
// input taken and a refused page are not.
TEST(GestionnaireRequetesHttp, SaisieRefuseeJournaliseeUneFois) {
  TEcole e;
  TJournalSaisieEssai journal;
  const auto verifier = [&](const char16_t* ANom, const std::string& ANoeuds) {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(DepuisUtf8("<P>" + Signature("<Membre G=\"4\" N=\"" + e.Eleve(e.E1) + "\"/>") + ANoeuds +
                                   "</P>"));
    return e.Registre->RequeteAutorisee(ANom, document.ElementDocument(), true, Espace_Parent, e.A);
  };
  const std::string eleve3 = "<Eleve N=\"" + e.Eleve(e.E3) + "\"/>";
  EXPECT_FALSE(verifier(u"SaisieInfoMedicales", "<ListeAllergies><Allergie N=\"1\">" + eleve3 + eleve3 +
                                                    "</Allergie></ListeAllergies>"));
  ASSERT_EQ(journal.Lignes.size(), 1u);
  EXPECT_EQ(journal.Lignes[0], "RequeteAutorisee> Refus : SaisieInfoMedicales; Espace : 2; Utilisateur : " +
                                   std::to_string(e.A) + "; n\xC5\x93ud refus\xC3\xA9 : ListeAllergies/Allergie/Eleve N=" +
                                   e.Eleve(e.E3) + ";");
  EXPECT_TRUE(verifier(u"SaisieInfoMedicales", "<ListeAllergies><Allergie N=\"1\"/></ListeAllergies>"));
  EXPECT_FALSE(verifier(u"PageInfoMedicales", eleve3));
  EXPECT_EQ(journal.Lignes.size(), 1u);

  // A name the browser chose is cut short in the journal.
  const std::string longNom(300, 'x');
  EXPECT_FALSE(verifier(u"SaisieActualites", "<" + longNom + ">" + eleve3 + "</" + longNom + ">"));
  ASSERT_EQ(journal.Lignes.size(), 2u);
  EXPECT_NE(journal.Lignes[1].find(std::string(40, 'x') + "\xE2\x80\xA6/Eleve"), std::string::npos) << journal.Lignes[1];
  EXPECT_LT(journal.Lignes[1].size(), 200u);
}

// A request nested as deep as the XML reader admits (a few hundred levels)
// is walked whole: a node at its bottom naming another family's pupil is
// refused.
TEST(GestionnaireRequetesHttp, SaisieTresProfonde) {
  TEcole e;
  std::string debut, fin;
  for (int i = 0; i < 200; ++i) {
    debut += "<A>";
    fin += "</A>";
  }
  for (const auto& [eleve, attendu] : {std::pair{e.E1, true}, std::pair{e.E3, false}}) {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(DepuisUtf8("<P>" + Signature("<Membre G=\"4\" N=\"" + e.Eleve(e.E1) + "\"/>") + debut +
                                   "<Eleve N=\"" + e.Eleve(eleve) + "\"/>" + fin + "</P>"));
    EXPECT_EQ(e.Registre->RequeteAutorisee(u"SaisieActualites", document.ElementDocument(), true, Espace_Parent, e.A),
              attendu);
  }
}

TEST(GestionnaireRequetesHttp, EspaceEtProfesseurReecritsDepuisLaSession) {
  TEcole e;
  IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(DepuisUtf8("<P>" + Signature("<Membre G=\"4\" N=\"" + e.Eleve(e.E1) + "\"/>") +
                                 "<Espace G=\"1\"/><Professeur N=\"" + e.Prof(e.P1) +
                                 "\"/><Espace G=\"13\"/><Professeur N=\"9\"/></P>"));
  ASSERT_TRUE(e.Registre->RequeteAutorisee(u"PageBulletins", document.ElementDocument(), true, Espace_Parent, e.A));
  EXPECT_EQ(U8(document.ElementDocument().Xml()),
            "<P>" + Signature("<Membre G=\"4\" N=\"" + e.Eleve(e.E1) + "\"/>") + "<Espace G=\"2\"/></P>");

  // A request served without the check is left untouched.
  IXMLDocument suivi = TDocumentXml::Creer();
  suivi.ChargerXml(u"<P><Espace G=\"1\"/></P>");
  ASSERT_TRUE(e.Registre->RequeteAutorisee(u"TraitementEnCours", suivi.ElementDocument(), true, Espace_Parent, e.A));
  EXPECT_EQ(U8(suivi.ElementDocument().Xml()), "<P><Espace G=\"1\"/></P>");
}

TEST(GestionnaireRequetesHttp, EspacesOngletsEtNomsEnregistres) {
  TEcole e;
  TGestionnaireRequetesHttp& r = *e.Registre;
  EXPECT_FALSE(r.EspaceAutorise(u"PageInconnue", Espace_Professeur));
  EXPECT_FALSE(r.EspaceAutorise(u"TraitementEnCours", Espace_Commun));
  EXPECT_TRUE(r.EspaceAutorise(u"TraitementEnCours", Espace_Etablissement));
  EXPECT_FALSE(r.EspaceAutorise(u"TraitementEnCours", 16));
  for (uint32_t espace = 0; espace < 16; ++espace) EXPECT_FALSE(r.EspaceAutorise(u"ListeAppreciations", espace));
  EXPECT_TRUE(r.EspaceAutorise(u"SaisieAbsences", Mobile_Professeur));
  EXPECT_FALSE(r.EspaceAutorise(u"SaisieAbsences", Espace_Parent));
  EXPECT_TRUE(r.EstUneSaisie(u"Navigation"));
  EXPECT_TRUE(r.EstUneConsultation(u"TraitementEnCours"));
  EXPECT_NE(r.GetConsultation(u"TraitementEnCours"), nullptr);
  EXPECT_EQ(r.GetSaisie(u"TraitementEnCours"), nullptr);
  // Names whose handlers are not built stay unregistered.
  EXPECT_FALSE(r.EstUneConsultation(u"PageNotes"));
  EXPECT_FALSE(r.EspaceAutorise(u"PageNotes", Espace_Professeur));

  // Tabs intersect bytewise.
  EXPECT_TRUE(r.OngletAutorise(u"SaisieAbsences", TypeGenresOngletInternet{Onglet_Saisie_Absences, Onglet_Agenda}));
  EXPECT_FALSE(r.OngletAutorise(u"SaisieAbsences", TypeGenresOngletInternet{Onglet_Agenda}));
  EXPECT_FALSE(r.OngletAutorise(u"PageInconnue", cTousLesOngletsInternet));
  EXPECT_TRUE(r.OngletAutorise(u"Navigation", TypeGenresOngletInternet{Onglet_Affectation_Progression}));
}

TEST(GestionnaireRequetesHttp, DroitsDeSaisie) {
  TEcole e;
  TGestionnaireRequetesHttp& r = *e.Registre;
  // The mobile teacher's inputs are subject to the teacher's rights, as in
  // the teachers' space.
  EXPECT_FALSE(r.SaisieAutorisee(7, e.P2, Mobile_Professeur));
  EXPECT_TRUE(r.SaisieAutorisee(7, e.P1, Mobile_Professeur));
  EXPECT_FALSE(r.SaisieAutorisee(7, e.P2, Espace_Professeur));
  EXPECT_TRUE(r.SaisieAutorisee(7, e.P1, Espace_Professeur));
  EXPECT_TRUE(r.SaisieAutorisee(29, e.P2, Espace_Professeur));
  EXPECT_TRUE(r.SaisieAutorisee(7, e.A, Espace_Parent));

  // A refused input answers "MessageErreur" and is not queued, from the
  // desktop and from the mobile.
  IXMLDocument requete = TDocumentXml::Creer();
  requete.ChargerXml(u"<SaisieAbsences/>");
  for (const TypeGenreEspace espace : {Espace_Professeur, Mobile_Professeur}) {
    IXMLDocument reponse = TDocumentXml::Creer();
    reponse.ChargerXml(u"<R/>");
    uint32_t requeteId = 0;
    r.ExecuterSaisie(u"SaisieAbsences", requete, requeteId, u"id", e.P2, espace, reponse.ElementDocument());
    EXPECT_EQ(requeteId, 0u) << static_cast<int>(espace);
    EXPECT_EQ(U8(reponse.ElementDocument().Xml()),
              "<R><MessageErreur><Detail L=\"Vous n'avez pas l'autorisation n\xC3\xA9"
              "cessaire.\"/></MessageErreur></R>")
        << static_cast<int>(espace);

    // An allowed input that the input ring cannot take (here: no ring, as
    // when publication is stopped) is answered with the reason, never lost
    // silently.
    IXMLDocument reponse2 = TDocumentXml::Creer();
    reponse2.ChargerXml(u"<R/>");
    r.ExecuterSaisie(u"SaisieAbsences", requete, requeteId, u"id", e.P1, espace, reponse2.ElementDocument());
    EXPECT_EQ(requeteId, 0u);
    EXPECT_EQ(U8(reponse2.ElementDocument().Xml()),
              "<R><MessageErreur><Detail L=\"La publication est arr\xC3\xAAt\xC3\xA9"
              "e : votre saisie n'a pas \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9"
              "e.\"/></MessageErreur></R>")
        << static_cast<int>(espace);
  }
}

}  // namespace VerificationRequetesHttpTest
