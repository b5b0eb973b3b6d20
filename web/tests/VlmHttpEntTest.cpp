#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiVlm.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/LoginCrypte.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "queries/Requetes_Authentifiant.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/ParametresENT.h"
#include "web/VlmHttpEnt.h"
#include "web/tests/EcoleENTEssai.h"
#include "web/tests/ParametresENTEssai.h"

namespace VlmHttpEntTest {

namespace {

void Horloge(int ASecondes) { FixerHorloge(TEcoleENTEssai::Debut() + ASecondes / 86400.0); }

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// The number of a token text "ConnexionENT&&<n>__<secret>"; 0 when the text
// has another form.
uint32_t NumeroDeTexte(const Chaine& ATexte) {
  const Chaine debut = u"ConnexionENT&&";
  const size_t separateur = ATexte.find(u"__");
  if (ATexte.rfind(debut, 0) != 0 || separateur == Chaine::npos) return 0;
  return static_cast<uint32_t>(std::stoul(U8(ATexte.substr(debut.size(), separateur - debut.size()))));
}

using TEcole = TEcoleENTEssai;

TypeMarquageXiti Marquage() {
  TypeMarquageXiti marquage;
  marquage.ID_COLLECTIVITE = 1;
  marquage.ID_PROJET = 2;
  marquage.ID_ETAB = 3;
  marquage.ID_PLATEFORME = 4;
  marquage.ID_PROFIL = 5;
  marquage.ID_PERSO = u"perso";
  return marquage;
}

}  // namespace

TEST(VlmHttpEnt, JetonCreeEtLu) {
  TEcole e;
  Chaine texte;
  uint32_t numero = 0;
  ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.E1, UEleve, Marquage(), texte, numero));
  EXPECT_EQ(NumeroDeTexte(texte), numero);
  const Chaine secret = VlmHttpEnt::TexteDuJeton(numero);
  EXPECT_EQ(texte, u"ConnexionENT&&" + UIntToStr(numero) + u"__" + secret);
  ASSERT_EQ(secret.size(), 16u);
  for (char16_t c : secret)
    EXPECT_NE(Chaine(u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz").find(c), Chaine::npos);
  EXPECT_TRUE(VlmHttpEnt::JetonValide(numero));
  EXPECT_TRUE(VlmHttpEnt::EstJetonEleve(numero));
  EXPECT_FALSE(VlmHttpEnt::EstJetonResponsable(numero));
  EXPECT_FALSE(VlmHttpEnt::EstJetonProfesseur(numero));
  EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(numero), e.E1);
  EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(numero).ID_PERSO, u"perso");
  EXPECT_TRUE(VlmHttpEnt::MarquageComplet(VlmHttpEnt::MarquageDuJeton(numero)));

  // Two tokens never share a secret, and an unknown number reads as nothing.
  Chaine autre;
  uint32_t numeroAutre = 0;
  ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.P, UPersonnel, TypeMarquageXiti{}, autre, numeroAutre));
  EXPECT_NE(numeroAutre, numero);
  EXPECT_NE(VlmHttpEnt::TexteDuJeton(numeroAutre), secret);
  EXPECT_TRUE(VlmHttpEnt::EstJetonPersonnel(numeroAutre));
  const uint32_t inconnu = numeroAutre + 1;
  EXPECT_FALSE(VlmHttpEnt::JetonValide(inconnu));
  EXPECT_FALSE(VlmHttpEnt::EstJetonPersonnel(inconnu));
  EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(inconnu), 0u);
  EXPECT_EQ(VlmHttpEnt::TexteDuJeton(inconnu), u"");
  EXPECT_FALSE(VlmHttpEnt::MarquageComplet(VlmHttpEnt::MarquageDuJeton(inconnu)));

  // A token used for a login is gone.
  VlmHttpEnt::SupprimerJeton(numero);
  EXPECT_FALSE(VlmHttpEnt::JetonValide(numero));
  EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(numero), 0u);
  EXPECT_EQ(VlmHttpEnt::NombreJetons(), 1u);
}

TEST(VlmHttpEnt, ValiditeDeMoinsDeCinqMinutes) {
  TEcole e;
  Chaine texte;
  uint32_t numero = 0;
  ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.P, UProfesseur, TypeMarquageXiti{}, texte, numero));
  Horloge(299);
  EXPECT_TRUE(VlmHttpEnt::JetonValide(numero));
  Horloge(300);
  EXPECT_FALSE(VlmHttpEnt::JetonValide(numero));
  // Not usable, but still there until used or purged.
  EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(numero), e.P);
}

TEST(VlmHttpEnt, PurgeDuPlusAncienALaCreationENT) {
  for (const int age : {30, 31}) {
    TEcole e;
    Chaine texte;
    uint32_t premier = 0, second = 0;
    ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.P, UProfesseur, TypeMarquageXiti{}, texte, premier));
    ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.E1, UEleve, TypeMarquageXiti{}, texte, second));
    Horloge(age);
    // The generic creation purges nothing.
    uint32_t generique = 0;
    ASSERT_TRUE(VlmHttpEnt::CreerJeton(e.E2, UEleve, TypeMarquageXiti{}, texte, generique));
    EXPECT_TRUE(VlmHttpEnt::JetonValide(premier)) << age;
    const uint32_t nouveau = NumeroDeTexte(VlmHttpEnt::CreerJetonProfesseur(u"NUM1", TypeMarquageXiti{}));
    ASSERT_NE(nouveau, 0u);
    EXPECT_EQ(VlmHttpEnt::JetonValide(premier), age == 30) << age;
    // Only the oldest is looked at: the second, as old, stays.
    EXPECT_TRUE(VlmHttpEnt::JetonValide(second)) << age;
    EXPECT_EQ(VlmHttpEnt::NombreJetons(), age == 30 ? 4u : 3u) << age;
  }
}

TEST(VlmHttpEnt, UtilisateurDeLIdentifiantENT) {
  TEcole e;
  const struct {
    const char* Cas;
    Chaine (*Creer)(const Chaine&, const TypeMarquageXiti&);
    const char16_t* Identifiant;
    TypeUtilisateurInternet Genre;
    uint32_t TEcole::*Attendu;  // nullptr: the failure text
    const char16_t* Erreur;
  } cas[] = {
      {"professeur par NUMEN", VlmHttpEnt::CreerJetonProfesseur, u"NUM1", UProfesseur, &TEcole::P, nullptr},
      {"NUMEN inconnu", VlmHttpEnt::CreerJetonProfesseur, u"NUM2", UProfesseur, nullptr,
       u"Erreur Identifiant Professeur"},
      {"NUMEN vide", VlmHttpEnt::CreerJetonProfesseur, u"", UProfesseur, nullptr, u"Erreur Identifiant Professeur"},
      {"élève par numéro national", VlmHttpEnt::CreerJetonEleve, u"INE2", UEleve, &TEcole::E2, nullptr},
      {"numéro national inconnu", VlmHttpEnt::CreerJetonEleve, u"INE9", UEleve, nullptr,
       u"Erreur Identification Eleve"},
      {"numéro national vide", VlmHttpEnt::CreerJetonEleve, u"", UEleve, nullptr, u"Erreur Identification Eleve"},
      {"parent par nom et enfant", VlmHttpEnt::CreerJetonResponsable, u"Dupont%Jean%INE1", UResponsable, &TEcole::A,
       nullptr},
      {"parent, un des enfants nommés", VlmHttpEnt::CreerJetonResponsable, u"Martin%Paul%INE9%%INE2", UResponsable,
       &TEcole::C, nullptr},
      {"parent, nom sans accent ni casse", VlmHttpEnt::CreerJetonResponsable, u"DUPONT%jean%INE1", UResponsable,
       &TEcole::A, nullptr},
      {"parent, enfant hors de l'espace", VlmHttpEnt::CreerJetonResponsable, u"Dupont%Jean%INE2", UResponsable, nullptr,
       u"Erreur Identification Responsable"},
      {"parent, un seul %", VlmHttpEnt::CreerJetonResponsable, u"Dupont%Jean", UResponsable, nullptr,
       u"Erreur Identification Responsable"},
      {"parent sans numéro national", VlmHttpEnt::CreerJetonResponsable, u"Dupont%Jean%", UResponsable, nullptr,
       u"Erreur Identification Responsable"},
      {"parent d'un autre nom", VlmHttpEnt::CreerJetonResponsable, u"Durand%Jean%INE1", UResponsable, nullptr,
       u"Erreur Identification Responsable"},
  };
  for (const auto& c : cas) {
    const uint32_t avant = VlmHttpEnt::NombreJetons();
    const Chaine texte = c.Creer(c.Identifiant, Marquage());
    if (c.Attendu == nullptr) {
      EXPECT_EQ(texte, c.Erreur) << c.Cas;
      EXPECT_EQ(VlmHttpEnt::NombreJetons(), avant) << c.Cas;
      continue;
    }
    const uint32_t numero = NumeroDeTexte(texte);
    ASSERT_NE(numero, 0u) << c.Cas << " : " << U8(texte);
    EXPECT_EQ(VlmHttpEnt::UtilisateurDuJeton(numero), e.*c.Attendu) << c.Cas;
    EXPECT_EQ(VlmHttpEnt::MarquageDuJeton(numero).ID_ETAB, 3) << c.Cas;
    EXPECT_TRUE(c.Genre == UProfesseur    ? VlmHttpEnt::EstJetonProfesseur(numero)
                : c.Genre == UResponsable ? VlmHttpEnt::EstJetonResponsable(numero)
                                          : VlmHttpEnt::EstJetonEleve(numero))
        << c.Cas;
  }
}

namespace {

// An ENT credential holding ALogin, for a person of the population that
// AAuthentifiants reads.
uint32_t AuthentifiantENT(TEcole& AEcole, TRequetesAuthentifiant& AAuthentifiants, const char16_t* ALogin) {
  TypeAuthentifiant authentifiant{};
  authentifiant.GenreAuthentifiant = GAut_ENT;
  authentifiant.GenreConnexion = AAuthentifiants.GenreConnexion();
  authentifiant.Login.SetLogin(ALogin);
  return CreerLigne(*AEcole.B->XiAuthentifiant(), authentifiant);
}

template <class T>
void DonnerAuthentifiantENT(TXiClientServeur<T>& ATable, uint32_t ANumero, uint32_t AAuthentifiant) {
  T ligne;
  ASSERT_TRUE(ATable.TryLireArticle(ANumero, ligne));
  ligne.NumeroAuthentifiantENT = AAuthentifiant;
  ATable.Modifier(ANumero, &ligne);
}

// The ENT settings registered for the test, with one identifier type for
// every resource.
struct TParametresENTTypeEssai : TParametresENTEssai {
  explicit TParametresENTTypeEssai(uint32_t ATypeIdentifiant) {
    for (const TypeRessourceENT ressource : {RessourceENT_Professeurs, RessourceENT_Parents, RessourceENT_Eleves})
      Parametres->SetTypeIdentifiantRessource(ressource, ATypeIdentifiant);
  }
};

}  // namespace

TEST(VlmHttpEnt, TypesDIdentifiantDesParametresENT) {
  TEcole e;
  TBaseXiVlm& base = *e.B.Base;
  DonnerAuthentifiantENT(*base.XiProfesseur(), e.P,
                         AuthentifiantENT(e, *base.RequetesAuthentifiantProfesseur(), u"ent.prof"));
  DonnerAuthentifiantENT(*base.XiResponsable(), e.C,
                         AuthentifiantENT(e, *base.RequetesAuthentifiantResponsable(), u"ent.parent"));
  DonnerAuthentifiantENT(*base.XiEleve(), e.E2, AuthentifiantENT(e, *base.RequetesAuthentifiantEleve(), u"ent.eleve"));
  const auto utilisateur = [](const Chaine& ATexte) {
    const uint32_t numero = NumeroDeTexte(ATexte);
    return numero == 0 ? 0u : VlmHttpEnt::UtilisateurDuJeton(numero);
  };
  {
    // Type 1: the ENT login, whatever its case.
    TParametresENTTypeEssai parametres(1);
    EXPECT_EQ(utilisateur(VlmHttpEnt::CreerJetonProfesseur(u"ENT.Prof", Marquage())), e.P);
    EXPECT_EQ(utilisateur(VlmHttpEnt::CreerJetonResponsable(u"ent.parent", Marquage())), e.C);
    EXPECT_EQ(utilisateur(VlmHttpEnt::CreerJetonEleve(u"ent.eleve", Marquage())), e.E2);
    EXPECT_EQ(VlmHttpEnt::CreerJetonProfesseur(u"NUM1", Marquage()), u"Erreur Identifiant Professeur");
    EXPECT_EQ(VlmHttpEnt::CreerJetonEleve(u"INE2", Marquage()), u"Erreur Identification Eleve");
    // A login of another population names nobody.
    EXPECT_EQ(VlmHttpEnt::CreerJetonEleve(u"ent.prof", Marquage()), u"Erreur Identification Eleve");
  }
  {
    // Any other type names nobody.
    TParametresENTTypeEssai parametres(2);
    EXPECT_EQ(VlmHttpEnt::CreerJetonProfesseur(u"NUM1", Marquage()), u"Erreur Identifiant Professeur");
    EXPECT_EQ(VlmHttpEnt::CreerJetonProfesseur(u"ent.prof", Marquage()), u"Erreur Identifiant Professeur");
    EXPECT_EQ(VlmHttpEnt::CreerJetonResponsable(u"Martin%Paul%INE2", Marquage()), u"Erreur Identification Responsable");
    EXPECT_EQ(VlmHttpEnt::CreerJetonEleve(u"INE2", Marquage()), u"Erreur Identification Eleve");
  }
  // Type 0 again once the settings are gone.
  EXPECT_EQ(utilisateur(VlmHttpEnt::CreerJetonProfesseur(u"NUM1", Marquage())), e.P);
}

TEST(VlmHttpEnt, MarquageComplet) {
  const struct {
    const char* Cas;
    void (*Modifier)(TypeMarquageXiti&);
    bool Attendu;
  } cas[] = {
      {"complet", [](TypeMarquageXiti&) {}, true},
      {"collectivité 0", [](TypeMarquageXiti& M) { M.ID_COLLECTIVITE = 0; }, false},
      {"projet négatif", [](TypeMarquageXiti& M) { M.ID_PROJET = -1; }, false},
      {"établissement 0", [](TypeMarquageXiti& M) { M.ID_ETAB = 0; }, false},
      {"plateforme 0", [](TypeMarquageXiti& M) { M.ID_PLATEFORME = 0; }, false},
      {"profil 0", [](TypeMarquageXiti& M) { M.ID_PROFIL = 0; }, false},
      {"perso vide", [](TypeMarquageXiti& M) { M.ID_PERSO.clear(); }, false},
  };
  for (const auto& c : cas) {
    TypeMarquageXiti marquage = Marquage();
    c.Modifier(marquage);
    EXPECT_EQ(VlmHttpEnt::MarquageComplet(marquage), c.Attendu) << c.Cas;
  }
}

}  // namespace VlmHttpEntTest
