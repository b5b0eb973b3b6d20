// The ENT's answer to the export of identifiers on the test base: people of
// the six kinds made in their tables with their ENT credentials, the six
// people services recording doubles (which may fail on cue), the event
// journal a recording one. Each call stored is checked as the CAS login it
// carries (the 136 hexadecimal characters of a scrambled login, read back);
// the base must come out of every call unchanged, since only the people
// services store. Bad answers: other namespaces, stray or incomplete
// elements, empty, cut, oversized or non-XML bytes, document types with
// entities (outside files, bombs) change nothing and raise nothing; the
// refusals and each person skipped are journaled, never with the login.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/LoginCrypte.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "services/communication/ImplServiceTrv_GestionExportDonneesVersENT.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_GestionExportDonneesVersENT.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "shell/tests/GestionParametresENTEssai.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

namespace ServicesExportDonneesVersENTTest {

using DoublesServicesEssai::Methode;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using V = std::vector<std::string>;

const std::string kEspace = "https://www.morvanekelsa.fr/echangesidentifiantscas";

// A kind of person as the tests make and name it: the double of its
// service, its elements, the query object of its credentials, and a row of
// its table holding an ENT credential (no other field the lookup reads).
struct TGenreEssai {
  const TDescriptionService& Description;
  const char* Groupe;
  const char* Personne;
  TRequetesAuthentifiant* (*Requetes)(TBaseXiTrv& ABase);
  uint32_t (*Creer)(TBaseXiTrv& ABase, const Chaine& ANom, uint32_t AAuthentifiantENT);
};

template <class T, class TTable>
uint32_t CreerPersonne(TTable& ATable, const Chaine& ANom, uint32_t AAuthentifiantENT, T APersonne = {}) {
  APersonne.Nom = ANom;
  APersonne.NumeroAuthentifiantENT = AAuthentifiantENT;
  return LigneBrute(ATable, APersonne);
}

// In the order in which the answer's kinds are handled.
const TGenreEssai kProfesseurs{
    DescriptionServiceProfesseur, "Enseignants", "Enseignant",
    [](TBaseXiTrv& B) -> TRequetesAuthentifiant* { return B.RequetesAuthentifiantProfesseur(); },
    [](TBaseXiTrv& B, const Chaine& N, uint32_t A) { return CreerPersonne<TypeProfesseur>(*B.XiProfesseur(), N, A); }};
const TGenreEssai kEleves{
    DescriptionServiceEleve, "Eleves", "Eleve",
    [](TBaseXiTrv& B) -> TRequetesAuthentifiant* { return B.RequetesAuthentifiantEleve(); },
    [](TBaseXiTrv& B, const Chaine& N, uint32_t A) { return CreerPersonne<TypeEleve>(*B.XiEleve(), N, A); }};
const TGenreEssai kResponsables{
    DescriptionServiceResponsable, "Responsables", "Responsable",
    [](TBaseXiTrv& B) -> TRequetesAuthentifiant* { return B.RequetesAuthentifiantResponsable(); },
    [](TBaseXiTrv& B, const Chaine& N, uint32_t A) {
      // Guardians without outside identifier: that index holds only the
      // others.
      TypeResponsable responsable{};
      responsable.IdPrv = cIdPrvResponsableAucun;
      return CreerPersonne(*B.XiResponsable(), N, A, responsable);
    }};
const TGenreEssai kMaitresDeStage{
    DescriptionServiceMaitreDeStage, "MaitresStage", "MaitreStage",
    [](TBaseXiTrv& B) -> TRequetesAuthentifiant* { return B.RequetesAuthentifiantMaitreDeStage(); },
    [](TBaseXiTrv& B, const Chaine& N, uint32_t A) {
      return CreerPersonne<TypeMaitreDeStage>(*B.XiMaitreDeStage(), N, A);
    }};
const TGenreEssai kInspecteurs{
    DescriptionServiceInspecteurPedagogique, "InspecteursPedagogiques", "InspecteurPedagogique",
    [](TBaseXiTrv& B) -> TRequetesAuthentifiant* { return B.RequetesAuthentifiantInspecteur(); },
    [](TBaseXiTrv& B, const Chaine& N, uint32_t A) {
      return CreerPersonne<TypeInspecteurPedagogique>(*B.XiInspecteurPedagogique(), N, A);
    }};
const TGenreEssai kPersonnels{
    DescriptionServicePersonnel, "Personnels", "Personnel",
    [](TBaseXiTrv& B) -> TRequetesAuthentifiant* { return B.RequetesAuthentifiantPersonnel(); },
    [](TBaseXiTrv& B, const Chaine& N, uint32_t A) { return CreerPersonne<TypePersonnel>(*B.XiPersonnel(), N, A); }};
const TGenreEssai* const kGenres[] = {&kProfesseurs, &kEleves,      &kResponsables,
                                      &kMaitresDeStage, &kInspecteurs, &kPersonnels};

// A person element, its attributes written as given (quotes included).
std::string PersonneAttributs(const TGenreEssai& AGenre, const std::string& AAttributs,
                              const std::string& APrefixe = "rie") {
  return "<" + APrefixe + ":" + AGenre.Personne + " " + AAttributs + "/>";
}
std::string Personne(const TGenreEssai& AGenre, const std::string& AIdViramel, const std::string& AIdCas,
                     const std::string& APrefixe = "rie") {
  return PersonneAttributs(AGenre, "IdViramel=\"" + AIdViramel + "\" IdCas=\"" + AIdCas + "\"", APrefixe);
}
std::string Groupe(const TGenreEssai& AGenre, const std::string& AContenu, const std::string& APrefixe = "rie") {
  return "<" + APrefixe + ":" + AGenre.Groupe + ">" + AContenu + "</" + APrefixe + ":" + AGenre.Groupe + ">";
}
// The whole answer: its root (of any name) binds the prefix to the
// namespace.
std::string Reponse(const std::string& ACorps, const std::string& AEspace = kEspace,
                    const std::string& APrefixe = "rie") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + APrefixe + ":ReponseRequetes xmlns:" + APrefixe + "=\"" +
         AEspace + "\">" + ACorps + "</" + APrefixe + ":ReponseRequetes>";
}

bool Hexadecimal(const Chaine& ATexte) {
  return std::all_of(ATexte.begin(), ATexte.end(),
                     [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); });
}

class ExportDonneesVersENT : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    D = std::make_unique<TDoublesServices>(B.Liste());
    for (const TGenreEssai* genre : kGenres) Simuler(genre->Description);
    CreerService<TServiceGestionExportDonneesVersENT>(B.Liste(), &Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceGestionExportDonneesVersENT>(B.Liste());
  }
  void TearDown() override {
    S = nullptr;
    D.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }

  // Each ModifierLoginCAS kept as "IServiceEleve 3 JEAN.MARTIN": the
  // service, the person, the login its hexadecimal text holds. A guardian's
  // call answers ResultatResponsable.
  void Simuler(const TDescriptionService& ADescription) {
    D->Simuler(ADescription, [this, &ADescription](int32_t ASlot, void* const* A) {
      if (!Methode(ADescription, ASlot, u"ModifierLoginCAS")) return;
      const bool avecResultat = ADescription.Methodes[ASlot].Resultat != nullptr;
      const uint32_t numero = ArgumentService<uint32_t>(A, avecResultat ? 1 : 0);
      const Chaine hexa = ArgumentService<Chaine>(A, avecResultat ? 2 : 1);
      EXPECT_EQ(hexa.size(), 136u);
      EXPECT_TRUE(Hexadecimal(hexa)) << VersUtf8(hexa);
      TypeLoginCrypte login;
      login.DepuisHexa(hexa);
      Recus.push_back(VersUtf8(ADescription.Nom) + " " + std::to_string(numero) + " " + VersUtf8(login.GetLogin()));
      if (avecResultat) ArgumentService<IPtr<IResultat>>(A, 0) = ResultatResponsable;
    });
  }

  // A person of that kind whose ENT credential (of the kind's connection)
  // holds AIdentifiant.
  uint32_t CreerPersonne(const TGenreEssai& AGenre, const Chaine& ANom, const Chaine& AIdentifiant) {
    const uint32_t numero = AGenre.Creer(Base(), ANom, IdentifiantENT(AGenre, AIdentifiant));
    EXPECT_NE(numero, 0u) << VersUtf8(ANom);
    return numero;
  }
  uint32_t IdentifiantENT(const TGenreEssai& AGenre, const Chaine& AIdentifiant) {
    const TypeGenreConnexion connexion = AGenre.Requetes(Base())->GenreConnexion();
    const uint32_t numero = CreerLigne<TypeAuthentifiant>(*Base().XiAuthentifiant(), [&](TypeAuthentifiant& A) {
      A.GenreAuthentifiant = GAut_ENT;
      A.GenreConnexion = connexion;
      A.Login.SetLogin(AIdentifiant);
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  static std::string Recu(const TGenreEssai& AGenre, uint32_t ANumero, const std::string& ALogin) {
    return VersUtf8(AGenre.Description.Nom) + " " + std::to_string(ANumero) + " " + ALogin;
  }

  void Gerer(const std::string& AReponse) {
    const std::vector<uint8_t> octets(AReponse.begin(), AReponse.end());
    EXPECT_NO_THROW(S->GererReponseRequetesENT(octets));
  }
  // The answer leaves the base as it was and stores nothing.
  void VerifierSansEffet(const std::string& AReponse, const std::string& ACas) {
    const std::string avant = B.EtatComplet();
    const int32_t appels = D->NombreAppels();
    Recus.clear();
    Gerer(AReponse);
    EXPECT_EQ(Recus, V{}) << ACas;
    EXPECT_EQ(D->NombreAppels(), appels) << ACas;
    EXPECT_EQ(B.EtatComplet(), avant) << ACas;
  }
  V Avertissements() const {
    V textes;
    for (const TEvenementEssai& e : Journaux.Evenements())
      textes.push_back(VersUtf8(e.Description) + (e.Detail.empty() ? "" : " | " + VersUtf8(e.Detail)));
    return textes;
  }

  TBaseServicesEssai B;
  std::unique_ptr<TDoublesServices> D;
  IPtr<IServiceGestionExportDonneesVersENT> S;
  TJournauxEvenementsRemplaces Journaux;
  V Recus;
  IPtr<IResultat> ResultatResponsable;
};

// Only the pupil the ENT names and the base knows gets a login: the
// identifier and the login are trimmed and upper-cased, the login stored
// as the 136 hexadecimal characters of its scrambled field.
TEST_F(ExportDonneesVersENT, DeuxElevesUnSeulConnu) {
  const uint32_t martin = CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  CreerPersonne(kEleves, u"DURAND", u"ENTELV02");
  const std::string avant = B.EtatComplet();
  Gerer(Reponse(Groupe(kEleves, Personne(kEleves, "ENTELV01", "  jean.Martin ") +
                                    Personne(kEleves, "ENTINCONNU", "paul.inconnu"))));
  EXPECT_EQ(Recus, V{Recu(kEleves, martin, "JEAN.MARTIN")});
  EXPECT_EQ(D->NombreAppels(), 1);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Avertissements(), V{});
}

TEST_F(ExportDonneesVersENT, IdentifiantsEnMinusculesOuEntoures) {
  const uint32_t martin = CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  for (const char* identifiant : {"entelv01", "  ENTELV01  ", "\tEntElv01 ", "&#x20;entELV01&#9;"}) {
    Recus.clear();
    Gerer(Reponse(Groupe(kEleves, Personne(kEleves, identifiant, "Jean.Martin"))));
    EXPECT_EQ(Recus, V{Recu(kEleves, martin, "JEAN.MARTIN")}) << identifiant;
  }
}

// The namespace is the settings' (the default without them); the
// document's prefix is the writer's choice.
TEST_F(ExportDonneesVersENT, EspaceNomsDesReglages) {
  const uint32_t martin = CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  const std::string eleve = Personne(kEleves, "ENTELV01", "jean.martin");
  const std::string autre = "urn:ent-region:identifiants";
  struct {
    const char* Reglage;  // nil: no settings registered
    std::string Reponse;
    bool Retenu;
  } const cas[] = {
      {nullptr, Reponse(Groupe(kEleves, eleve)), true},
      {nullptr, Reponse(Groupe(kEleves, Personne(kEleves, "ENTELV01", "jean.martin", "ent"), "ent"), kEspace, "ent"),
       true},
      {nullptr, Reponse(Groupe(kEleves, eleve), autre), false},
      {"urn:ent-region:identifiants", Reponse(Groupe(kEleves, eleve), autre), true},
      {"urn:ent-region:identifiants", Reponse(Groupe(kEleves, eleve)), false},
  };
  for (const auto& c : cas) {
    std::unique_ptr<TParametresENTEnregistres> reglages;
    if (c.Reglage != nullptr) reglages = std::make_unique<TParametresENTEnregistres>(DepuisUtf8(c.Reglage));
    Recus.clear();
    Gerer(c.Reponse);
    EXPECT_EQ(Recus, c.Retenu ? V{Recu(kEleves, martin, "JEAN.MARTIN")} : V{}) << c.Reponse;
  }
  EXPECT_EQ(Avertissements(), V{});
}

// Answers that name nobody the handling keeps: nothing stored, nothing
// journaled.
TEST_F(ExportDonneesVersENT, ElementsQuiNeNommentPersonne) {
  CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  CreerPersonne(kProfesseurs, u"DUPONT", u"ENTPROF01");
  const std::string eleve = Personne(kEleves, "ENTELV01", "jean.martin");
  const struct {
    const char* Nom;
    std::string Reponse;
  } cas[] = {
      {"autre espace de noms", Reponse(Groupe(kEleves, eleve), "https://www.morvanekelsa.fr/autre")},
      {"sans espace de noms",
       "<ReponseRequetes><Eleves><Eleve IdViramel=\"ENTELV01\" IdCas=\"jean.martin\"/></Eleves></ReponseRequetes>"},
      {"groupe sans espace de noms",
       Reponse("<Eleves xmlns=\"\">" + eleve + "</Eleves>")},
      {"attributs préfixés",
       Reponse(Groupe(kEleves, PersonneAttributs(kEleves, "rie:IdViramel=\"ENTELV01\" rie:IdCas=\"jean.martin\"")))},
      {"sans IdCas", Reponse(Groupe(kEleves, PersonneAttributs(kEleves, "IdViramel=\"ENTELV01\"")))},
      {"sans IdViramel", Reponse(Groupe(kEleves, PersonneAttributs(kEleves, "IdCas=\"jean.martin\"")))},
      {"attributs en minuscules", Reponse(Groupe(kEleves, PersonneAttributs(kEleves, "idviramel=\"ENTELV01\" idcas=\"x\"")))},
      {"élève hors de son groupe", Reponse(eleve)},
      {"élève dans le groupe des enseignants", Reponse(Groupe(kProfesseurs, eleve))},
      {"enseignant dans le groupe des élèves",
       Reponse(Groupe(kEleves, Personne(kProfesseurs, "ENTPROF01", "marc.dupont")))},
      {"groupe sous un autre élément", Reponse("<rie:Lot>" + Groupe(kEleves, eleve) + "</rie:Lot>")},
      {"groupes vides", Reponse(Groupe(kEleves, "") + Groupe(kProfesseurs, ""))},
      {"préfixe non déclaré", "<rie:Eleves><rie:Eleve IdViramel=\"ENTELV01\" IdCas=\"jean.martin\"/></rie:Eleves>"},
      {"identifiant d'un autre genre", Reponse(Groupe(kEleves, Personne(kEleves, "ENTPROF01", "marc.dupont")))},
  };
  for (const auto& c : cas) VerifierSansEffet(c.Reponse, c.Nom);
  EXPECT_EQ(Avertissements(), V{});
}

// Bytes that are no XML document: nothing changed, nothing raised, the
// refusal journaled with the parser's reason.
TEST_F(ExportDonneesVersENT, OctetsIllisibles) {
  CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  const std::string entiere = Reponse(Groupe(kEleves, Personne(kEleves, "ENTELV01", "jean.martin")));
  const struct {
    const char* Nom;
    std::string Octets;
  } cas[] = {
      {"vides", ""},
      {"tronqués", entiere.substr(0, entiere.size() - 30)},
      {"coupés au premier élève", entiere.substr(0, entiere.find("IdCas"))},
      {"pas du XML", "IdViramel=ENTELV01;IdCas=jean.martin"},
  };
  for (const auto& c : cas) {
    const size_t avant = Journaux.Evenements().size();
    VerifierSansEffet(c.Octets, c.Nom);
    ASSERT_EQ(Journaux.Evenements().size(), avant + 1) << c.Nom;
    const TEvenementEssai& e = Journaux.Evenements().back();
    EXPECT_EQ(e.Description, u"Réponse de l'ENT aux identifiants exportés illisible : rien n'a été changé") << c.Nom;
    EXPECT_EQ(VersUtf8(e.Detail).rfind("Document XML incorrect (ligne ", 0), 0u) << c.Nom << " " << VersUtf8(e.Detail);
  }
}

// A document type is refused as soon as the parser meets it: no entity is
// substituted (an internal one naming a pupil's identifier would match
// him), no outside file read (its content would too), no bomb expanded.
TEST_F(ExportDonneesVersENT, EntitesRefuseesDEmblee) {
  CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  const std::string fichier = ::testing::TempDir() + "/mk-export-ent-identifiant.txt";
  {
    FILE* f = std::fopen(fichier.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("ENTELV01", f);
    std::fclose(f);
  }
  std::string bombe = "<!ENTITY lol \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    bombe += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) bombe += i == 1 ? "&lol;" : "&lol" + std::to_string(i - 1) + ";";
    bombe += "\">";
  }
  const auto avecDoctype = [](const std::string& ADoctype, const std::string& AIdViramel, const std::string& AIdCas) {
    return "<?xml version=\"1.0\"?>\n" + ADoctype + "\n<rie:ReponseRequetes xmlns:rie=\"" + kEspace +
           "\"><rie:Eleves>" + Personne(kEleves, AIdViramel, AIdCas) + "</rie:Eleves></rie:ReponseRequetes>";
  };
  const auto interne = [](const std::string& ADeclarations) {
    return "<!DOCTYPE rie:ReponseRequetes [" + ADeclarations + "]>";
  };
  const struct {
    const char* Nom;
    std::string Reponse;
  } cas[] = {
      {"entité externe", avecDoctype(interne("<!ENTITY x SYSTEM \"file://" + fichier + "\">"), "&x;", "jean.martin")},
      {"/etc/passwd", avecDoctype(interne("<!ENTITY x SYSTEM \"file:///etc/passwd\">"), "ENTELV01", "&x;")},
      {"entité interne", avecDoctype(interne("<!ENTITY id \"ENTELV01\">"), "&id;", "jean.martin")},
      {"milliard de rires", avecDoctype(interne(bombe), "ENTELV01", "&lol9;")},
      {"DTD externe",
       avecDoctype("<!DOCTYPE rie:ReponseRequetes SYSTEM \"http://127.0.0.1:9/reponse.dtd\">", "ENTELV01",
                   "jean.martin")},
  };
  for (const auto& c : cas) {
    const size_t avant = Journaux.Evenements().size();
    VerifierSansEffet(c.Reponse, c.Nom);
    ASSERT_EQ(Journaux.Evenements().size(), avant + 1) << c.Nom;
    EXPECT_EQ(Avertissements().back(), "Réponse de l'ENT aux identifiants exportés illisible : rien n'a été changé | " +
                                           VersUtf8(LoadResString(rsXmlDtdRefusee)))
        << c.Nom;
  }
  std::remove(fichier.c_str());
}

// Up to the bound, an answer is read (blanks after its element are
// allowed); one byte more and it is refused whole, unread.
TEST_F(ExportDonneesVersENT, TailleBornee) {
  const uint32_t martin = CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  std::string reponse = Reponse(Groupe(kEleves, Personne(kEleves, "ENTELV01", "jean.martin")));
  reponse.append(TServiceGestionExportDonneesVersENT::cTailleMaxReponse - reponse.size(), ' ');
  Gerer(reponse);
  EXPECT_EQ(Recus, V{Recu(kEleves, martin, "JEAN.MARTIN")});
  EXPECT_EQ(Avertissements(), V{});
  reponse.push_back(' ');
  VerifierSansEffet(reponse, "au-delà de la borne");
  EXPECT_EQ(Avertissements(), V{"Réponse de l'ENT aux identifiants exportés refusée : 8388609 octets, au-delà des "
                                "8388608 admis ; rien n'a été changé"});
}

// A failing teacher is skipped alone (journaled, his login never shown):
// the other teachers and every other kind follow, in the handling's order
// of kinds whatever the answer's.
TEST_F(ExportDonneesVersENT, EchecDuPremierEnseignant) {
  const uint32_t p1 = CreerPersonne(kProfesseurs, u"DUPONT", u"ENTPROF01");
  const uint32_t p2 = CreerPersonne(kProfesseurs, u"LEROY", u"ENTPROF02");
  const uint32_t p3 = CreerPersonne(kProfesseurs, u"MOREAU", u"ENTPROF03");
  const uint32_t eleve = CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  const uint32_t responsable = CreerPersonne(kResponsables, u"MARTIN", u"ENTRESP01");
  const uint32_t maitre = CreerPersonne(kMaitresDeStage, u"ROUX", u"ENTMAIT01");
  const uint32_t inspecteur = CreerPersonne(kInspecteurs, u"BLANC", u"ENTINSP01");
  const uint32_t personnel = CreerPersonne(kPersonnels, u"NOIR", u"ENTPERS01");
  ASSERT_NE(p1, 0u);
  D->EchouerAuAppel(1, [] { throw Exception(u"Professeur verrouillé"); });
  Gerer(Reponse(Groupe(kPersonnels, Personne(kPersonnels, "ENTPERS01", "c.noir")) +
                Groupe(kInspecteurs, Personne(kInspecteurs, "ENTINSP01", "b.blanc")) +
                Groupe(kMaitresDeStage, Personne(kMaitresDeStage, "ENTMAIT01", "r.roux")) +
                Groupe(kResponsables, Personne(kResponsables, "ENTRESP01", "m.martin")) +
                Groupe(kEleves, Personne(kEleves, "ENTELV01", "j.martin")) +
                Groupe(kProfesseurs, Personne(kProfesseurs, "ENTPROF01", "secret.dupont") +
                                         Personne(kProfesseurs, "ENTPROF02", "l.leroy") +
                                         Personne(kProfesseurs, "ENTPROF03", "m.moreau"))));
  EXPECT_EQ(Recus, (V{Recu(kProfesseurs, p2, "L.LEROY"), Recu(kProfesseurs, p3, "M.MOREAU"),
                      Recu(kEleves, eleve, "J.MARTIN"), Recu(kResponsables, responsable, "M.MARTIN"),
                      Recu(kMaitresDeStage, maitre, "R.ROUX"), Recu(kInspecteurs, inspecteur, "B.BLANC"),
                      Recu(kPersonnels, personnel, "C.NOIR")}));
  EXPECT_EQ(D->NombreAppels(), 8);
  EXPECT_EQ(Avertissements(), V{"Réponse de l'ENT aux identifiants exportés : le login CAS de l'enseignant "
                                "d'identifiant \"ENTPROF01\" n'a pas été enregistré | Professeur verrouillé"});
  for (const std::string& texte : Avertissements()) {
    std::string minuscules = texte;
    std::transform(minuscules.begin(), minuscules.end(), minuscules.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(minuscules.find("secret"), std::string::npos) << texte;
  }
}

// An identifier that the ENT credential of two teachers holds is nobody's:
// neither gets a login, the teacher named next does.
TEST_F(ExportDonneesVersENT, IdentifiantDeDeuxEnseignants) {
  const uint32_t partage = IdentifiantENT(kProfesseurs, u"ENTPARTAGE");
  kProfesseurs.Creer(Base(), u"DUPONT", partage);
  kProfesseurs.Creer(Base(), u"LEROY", partage);
  const uint32_t moreau = CreerPersonne(kProfesseurs, u"MOREAU", u"ENTPROF03");
  Gerer(Reponse(Groupe(kProfesseurs, Personne(kProfesseurs, "ENTPARTAGE", "d.dupont") +
                                         Personne(kProfesseurs, "ENTPROF03", "m.moreau"))));
  EXPECT_EQ(Recus, V{Recu(kProfesseurs, moreau, "M.MOREAU")});
  EXPECT_EQ(Avertissements(), V{});
}

// The guardians' service answers its refusal as a result: the guardian is
// skipped and journaled like any other, the next one follows.
TEST_F(ExportDonneesVersENT, RefusRenduParLeServiceDesResponsables) {
  const uint32_t r1 = CreerPersonne(kResponsables, u"MARTIN", u"ENTRESP01");
  const uint32_t r2 = CreerPersonne(kResponsables, u"DURAND", u"ENTRESP02");
  ResultatResponsable = IPtr<IResultat>(new TErreur(u"Responsable absent"));
  Gerer(Reponse(Groupe(kResponsables, Personne(kResponsables, "ENTRESP01", "m.martin") +
                                          Personne(kResponsables, "ENTRESP02", "p.durand"))));
  EXPECT_EQ(Recus, (V{Recu(kResponsables, r1, "M.MARTIN"), Recu(kResponsables, r2, "P.DURAND")}));
  EXPECT_EQ(Avertissements(),
            (V{"Réponse de l'ENT aux identifiants exportés : le login CAS du responsable d'identifiant "
               "\"ENTRESP01\" n'a pas été enregistré | Responsable absent",
               "Réponse de l'ENT aux identifiants exportés : le login CAS du responsable d'identifiant "
               "\"ENTRESP02\" n'a pas été enregistré | Responsable absent"}));
}

// The scrambled field holds 32 characters: a longer identifier would be
// cut into another person's, a longer login into another account; an
// empty identifier is nobody's, though a credential may hold it.
TEST_F(ExportDonneesVersENT, TextesQueLeChampNeTientPas) {
  const std::string long32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const uint32_t eleve = CreerPersonne(kEleves, u"MARTIN", DepuisUtf8(long32));
  CreerPersonne(kEleves, u"VIDE", u"");
  const uint32_t prof = CreerPersonne(kProfesseurs, u"DUPONT", u"ENTPROF01");
  const std::string login32 = "abcdefghij.klmnopqrstu.vwxyz0123";
  ASSERT_EQ(login32.size(), 32u);
  Gerer(Reponse(Groupe(kProfesseurs, Personne(kProfesseurs, "ENTPROF01", login32 + "4")) +
                Groupe(kEleves, Personne(kEleves, long32 + "6", "j.martin") + Personne(kEleves, "", "v.vide") +
                                    Personne(kEleves, "  ", "v.vide"))));
  EXPECT_EQ(Recus, V{});
  EXPECT_EQ(Avertissements(), V{"Réponse de l'ENT aux identifiants exportés : le login CAS de l'enseignant "
                                "d'identifiant \"ENTPROF01\" n'a pas été enregistré | Le login CAS donné par l'ENT "
                                "est trop long pour être conservé"});
  Gerer(Reponse(Groupe(kProfesseurs, Personne(kProfesseurs, "ENTPROF01", login32)) +
                Groupe(kEleves, Personne(kEleves, " " + long32 + " ", "j.martin"))));
  std::string attendu = login32;
  std::transform(attendu.begin(), attendu.end(), attendu.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  EXPECT_EQ(Recus, (V{Recu(kProfesseurs, prof, attendu), Recu(kEleves, eleve, "J.MARTIN")}));
}

// A failure outside the storing of one login ends the handling: nothing
// further is done, the caller gets nothing, the stop is journaled.
TEST_F(ExportDonneesVersENT, ArretJournalise) {
  CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  class TSansReglages : public TObjetInterfacable {
   public:
    TSansReglages() : TObjetInterfacable(true) {}
  };
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID, IPtr<IInterface>(new TSansReglages()));
  VerifierSansEffet(Reponse(Groupe(kEleves, Personne(kEleves, "ENTELV01", "jean.martin"))), "réglages illisibles");
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  ASSERT_EQ(Journaux.Evenements().size(), 1u);
  EXPECT_EQ(Journaux.Evenements()[0].Description,
            u"Réponse de l'ENT aux identifiants exportés : traitement interrompu avant tout changement");
  EXPECT_FALSE(Journaux.Evenements()[0].Detail.empty());
}

// A person whose service is not registered is skipped alone.
TEST_F(ExportDonneesVersENT, ServiceAbsentDUnGenre) {
  const uint32_t eleve = CreerPersonne(kEleves, u"MARTIN", u"ENTELV01");
  CreerPersonne(kProfesseurs, u"DUPONT", u"ENTPROF01");
  B.Liste()->SetProxy(IServiceProfesseur::IID, nullptr);
  Gerer(Reponse(Groupe(kProfesseurs, Personne(kProfesseurs, "ENTPROF01", "m.dupont")) +
                Groupe(kEleves, Personne(kEleves, "ENTELV01", "j.martin"))));
  EXPECT_EQ(Recus, V{Recu(kEleves, eleve, "J.MARTIN")});
  EXPECT_EQ(Avertissements(), V{"Réponse de l'ENT aux identifiants exportés : le login CAS de l'enseignant "
                                "d'identifiant \"ENTPROF01\" n'a pas été enregistré | Service non recensé " +
                                VersUtf8(GUIDToString(IServiceProfesseur::IID))});
}

// Plain registration for the clients of both kinds; the registry of local
// services creates it.
TEST_F(ExportDonneesVersENT, Enregistrement) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceGestionExportDonneesVersENT::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  EXPECT_NE(dynamic_cast<TProxyAutoServiceInvocable*>(proxy.get()), nullptr);
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  EXPECT_EQ(Supports<IServiceGestionExportDonneesVersENT>(implementation.get()).get(), S.get());

  TBaseServicesEssai registre;
  ServicesLocauxExistants::Creer(registre.Liste(), &registre.Base(), registre.NetBase());
  EXPECT_TRUE(ServicesInvocables::Service<IServiceGestionExportDonneesVersENT>(registre.Liste()));
}

}  // namespace ServicesExportDonneesVersENTTest
