// The guardians on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list, which
// announces the guardians', pupil-guardian links', staff's and small
// reference tables' services and keeps the administrative import's
// guardians to the server. The SMS recipients reset twice give the same
// consents, those the legal guardians' mobiles and addresses call for. The
// login fixture's guardian of two pupils deleted through the domain's
// wrapper: no row of either copy names him any more, his contact row and
// credentials went with him, and the copies agree; neither his login nor
// his password, clear or scrambled, shows in the server's output or in the
// link's traces. Bad input: a CAS login in lower-case hexadecimal is
// refused there with the conversion error's message, nothing sent.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "domain/ServiceTrv_Responsable.h"
#include "foundation/LoginCrypte.h"
#include "foundation/TraceSimple.h"
#include "link/TraceReseau.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
#include "services/interfaces/ServiceTrv_Ponderation.h"
#include "services/interfaces/ServiceTrv_Profession.h"
#include "services/interfaces/ServiceTrv_Provenance.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

namespace ResponsablesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

// The link's client trace and the network trace, active at every level
// while the calls run, then read back.
class TTracesActives {
 public:
  explicit TTracesActives(const std::string& ADossier) {
    for (const char16_t* nom : {u"DebugME", cNomTraceReseau}) {
      TTraceSimple* trace = TTraceSimple::Trouver(nom);
      if (trace == nullptr) {
        FPropres.push_back(std::make_unique<TTraceSimple>(nom, false, 9, false,
                                                          DepuisUtf8(ADossier + "/" + VersUtf8(Chaine(nom)) + ".log")));
        trace = FPropres.back().get();
      }
      trace->Effacer();
      trace->Activer(9);
      FTraces.push_back(trace);
    }
  }
  // The traces' texts; the traces inactive and emptied again.
  std::string Lire() {
    std::string texte;
    for (TTraceSimple* trace : FTraces) {
      trace->Desactiver();
      std::ifstream lecture(VersUtf8(trace->GetNomFichier()));
      texte += std::string((std::istreambuf_iterator<char>(lecture)), std::istreambuf_iterator<char>());
      trace->Effacer();
    }
    return texte;
  }

 private:
  std::vector<std::unique_ptr<TTraceSimple>> FPropres;
  std::vector<TTraceSimple*> FTraces;
};

class ResponsablesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiResponsable& Responsables() const { return *FBase->XiResponsable(); }
  std::vector<uint32_t> Numeros(TXiClientServeur_& ATable) const {
    TDynArray<uint32_t> numeros;
    ATable.GetNumerosArticles(numeros);
    return std::vector<uint32_t>(numeros.begin(), numeros.end());
  }
  std::string Ident(uint32_t AResponsable) const {
    return std::to_string(Responsables().GetIdentDeNumero(AResponsable));
  }

  // ESSAI.PARENT, the login fixture's guardian of two pupils; 0 when none
  // is.
  uint32_t ParentEssai() const {
    for (const uint32_t responsable : Numeros(Responsables())) {
      TypeAuthentifiant login;
      if (FBase->XiAuthentifiant()->TryLireArticle(LignesEssai::Lire(Responsables(), responsable).NumeroAuthentifiant,
                                                   login) &&
          login.Login.GetLogin() == u"ESSAI.PARENT")
        return responsable;
    }
    return 0;
  }

  // Each guardian's SMS consent in the client's copy, by ident (none
  // without a contact row).
  std::map<uint32_t, bool> Consentements() const {
    std::map<uint32_t, bool> consentements;
    for (const uint32_t responsable : Numeros(Responsables())) {
      TypeCoordonnees coordonnees;
      const bool avec = FBase->XiCoordonnees()->TryLireArticle(
          LignesEssai::Lire(Responsables(), responsable).NumeroCoordonnees, coordonnees);
      consentements[Responsables().GetIdentDeNumero(responsable)] = avec && coordonnees.SMSAutorise;
    }
    return consentements;
  }
  // The consents the links call for: a legal guardian with a mobile, the
  // second one only where he lives apart from the first (or there is no
  // first).
  std::map<uint32_t, bool> ConsentementsAttendus() const {
    TXiRelationEleveResponsable& relations = *FBase->XiRelationEleveResponsable();
    std::map<uint32_t, bool> attendus;
    for (const uint32_t responsable : Numeros(Responsables()))
      attendus[Responsables().GetIdentDeNumero(responsable)] = false;
    for (const uint32_t numero : Numeros(relations)) {
      const TypeRelationEleveResponsable relation = LignesEssai::Lire(relations, numero);
      if (!Responsables().AvecTelephonePortable(relation.NumeroResponsable)) continue;
      const uint32_t premier = relations.NumeroPremierResponsableLegal(relation.NumeroEleve);
      if (relation.ResponsableLegal == 1 ||
          (relation.ResponsableLegal == 2 &&
           (premier == 0 || Responsables().AdressesDifferentes(premier, relation.NumeroResponsable))))
        attendus[Responsables().GetIdentDeNumero(relation.NumeroResponsable)] = true;
    }
    return attendus;
  }

  // The rows of the client's copy that name the guardian, by table: his
  // links to pupils, his web statistics, the news he is an audience of, his
  // council convocations and unavailabilities, his availabilities and
  // meetings with the teachers.
  std::map<TXiClientServeur_*, std::set<uint32_t>> LignesQuiLeNomment(uint32_t AResponsable) const {
    std::map<TXiClientServeur_*, std::set<uint32_t>> lignes;
    const auto noter = [&](TXiClientServeur_* ATable, const TDynArray<uint32_t>& ANumeros) {
      std::set<uint32_t>& idents = lignes[ATable];
      for (const uint32_t numero : ANumeros) idents.insert(ATable->GetIdentDeNumero(numero));
    };
    TBaseXiVlm& b = *FBase;
    noter(b.XiRelationEleveResponsable(),
          b.XiRelationEleveResponsable()->GetRelationsDeResponsable(AResponsable).VersTableau());
    for (const TypeGenreEspace espace : {Espace_Parent, Mobile_Parent})
      noter(b.XiStatsUtilisateurInternet(),
            b.XiStatsUtilisateurInternet()->GetStatsDUtilisateur(espace, AResponsable).VersTableau());
    noter(
        b.XiInternetRelationActualitePublic(),
        b.XiInternetRelationActualitePublic()->GetRelationsDePublic(AResponsable, InternetPublic_Parent).VersTableau());
    noter(b.XiConvocationConseil(),
          b.XiConvocationConseil()->NumerosConvocationsDe(AResponsable, GCC_Responsable).VersTableau());
    noter(b.XiIndisponibiliteParticipantConseil(), b.XiIndisponibiliteParticipantConseil()
                                                       ->GetIndisponibilitesDeParticipant(AResponsable, PC_Responsable)
                                                       .VersTableau());
    TCardinalDynArray disponibilites;
    b.XiDisponibiliteRencontre()->NumerosDisponibilitesDeResponsable(AResponsable, disponibilites);
    noter(b.XiDisponibiliteRencontre(), disponibilites);
    noter(b.XiRelationRencontreResponsable(),
          b.XiRelationRencontreResponsable()->NumerosRencontresDeResponsable(AResponsable).VersTableau());
    return lignes;
  }

  std::string NomTable(const TXi* ATable) const {
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == ATable) return VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
    return std::string();
  }
  // The idents of the table's rows in the server's base.
  std::set<uint32_t> IdentsServeur(const TXi* ATable) {
    const std::string nom = NomTable(ATable);
    V sortie;
    EXPECT_EQ(FCopies.Commander("idents " + nom, sortie), "OK") << nom;
    std::set<uint32_t> idents;
    for (const std::string& ligne : LignesServeur()) {
      if (ligne.rfind("IDENTS " + nom, 0) != 0) continue;
      std::istringstream lecture(ligne.substr(std::string("IDENTS ").size() + nom.size()));
      for (uint32_t ident = 0; lecture >> ident;) idents.insert(ident);
    }
    return idents;
  }
};

// The services registered together are announced to the client (mask 10),
// the administrative import's guardians are not (local only).
TEST_F(ResponsablesServeurSimule, ServicesAnnoncesAuClient) {
  const struct {
    const char* Nom;
    TGUID Guid;
  } annonces[] = {
#define MK_ANNONCE(N) {#N, N::IID}
      MK_ANNONCE(IServiceResponsable),        MK_ANNONCE(IServiceRelationEleveResponsable),
      MK_ANNONCE(IServicePersonnel),          MK_ANNONCE(IServiceProfession),
      MK_ANNONCE(IServiceProvenance),         MK_ANNONCE(IServicePoleDisciplinaire),
      MK_ANNONCE(IServicePilierDeCompetence), MK_ANNONCE(IServicePonderation),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;
  EXPECT_FALSE(FListe->ProxyRecense(IServiceResponsableGEP::IID));
}

// The SMS recipients reset twice through the client's list: the consents
// the links call for, the second time the same.
TEST_F(ResponsablesServeurSimule, DestinatairesSMSReinitialisesDeuxFois) {
  ASSERT_GT(Responsables().NbArticles(), 2u);
  const std::map<uint32_t, bool> attendus = ConsentementsAttendus();
  // The fixture has guardians of both kinds.
  size_t autorises = 0;
  for (const auto& [ident, autorise] : attendus) autorises += autorise ? 1 : 0;
  ASSERT_GT(autorises, 0u);
  ASSERT_LT(autorises, attendus.size());
  LignesServeur();

  const IPtr<IServiceResponsable> service = Service<IServiceResponsable>();
  service->ReinitialiserDestinatairesSMS();
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceResponsable.ReinitialiserDestinatairesSMS"})
      << ::testing::PrintToString(lignes);
  const std::map<uint32_t, bool> premiers = Consentements();
  EXPECT_EQ(premiers, attendus);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  const std::set<uint32_t> coordonnees = IdentsServeur(FBase->XiCoordonnees());
  service->ReinitialiserDestinatairesSMS();
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceResponsable.ReinitialiserDestinatairesSMS"})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Consentements(), premiers);
  // No contact row made the second time: those the first run gave the
  // guardians without one are there.
  EXPECT_EQ(IdentsServeur(FBase->XiCoordonnees()), coordonnees);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// ESSAI.PARENT deleted through the domain's wrapper: his rows and the rows
// that name him go on both sides, the copies agree, and none of his
// credentials shows on the way.
TEST_F(ResponsablesServeurSimule, ParentDeDeuxElevesSupprimeParLeDomaine) {
  const uint32_t parent = ParentEssai();
  ASSERT_NE(parent, 0u);
  const TypeResponsable ligne = LignesEssai::Lire(Responsables(), parent);
  const std::string ident = Ident(parent);
  const std::map<TXiClientServeur_*, std::set<uint32_t>> nommantes = LignesQuiLeNomment(parent);
  ASSERT_EQ(nommantes.at(FBase->XiRelationEleveResponsable()).size(), 2u);
  ASSERT_TRUE(FBase->XiCoordonnees()->ArticleExiste(ligne.NumeroCoordonnees));
  const uint32_t identCoordonnees = FBase->XiCoordonnees()->GetIdentDeNumero(ligne.NumeroCoordonnees);
  // His own and workspace credentials; no CAS login.
  std::set<uint32_t> identsAuthentifiants;
  V secrets;
  for (const uint32_t numero : {ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT}) {
    const TypeAuthentifiant authentifiant = LignesEssai::Lire(*FBase->XiAuthentifiant(), numero);
    identsAuthentifiants.insert(authentifiant.Ident);
    secrets.push_back(VersUtf8(authentifiant.Login.EnHexa()));
    secrets.push_back(VersUtf8(authentifiant.MotDePasse.EnHexa()));
  }
  ASSERT_EQ(identsAuthentifiants.size(), 2u);
  EXPECT_FALSE(FBase->XiAuthentifiant()->ArticleExiste(ligne.NumeroAuthentifiantCAS));
  for (const char* clair : {"ESSAI.PARENT", "Parent.B2", "PARENT.B2"}) secrets.push_back(clair);
  LignesServeur();

  TTracesActives traces(FCopies.Dossier);
  EXPECT_TRUE(ServiceTrv_Responsable::Supprimer(parent));
  const std::string texteTraces = traces.Lire();
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceResponsable."), V{"SERVICE IServiceResponsable.Supprimer " + ident})
      << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Responsables(), GMA_Suppression, std::stoul(ident))) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, FBase->XiCoordonnees(), GMA_Suppression, identCoordonnees));
  EXPECT_TRUE(TousNotifies(lignes, FBase->XiAuthentifiant(), GMA_Suppression, identsAuthentifiants));

  // Both copies: he and every row that named him are gone.
  for (const auto& [table, idents] : LignesQuiLeNomment(parent))
    EXPECT_EQ(idents, std::set<uint32_t>{}) << NomTable(table);
  for (const auto& [table, idents] : nommantes) {
    const std::set<uint32_t> serveur = IdentsServeur(table);
    for (const uint32_t identLigne : idents) {
      EXPECT_EQ(table->GetNumeroDIdent(identLigne), 0u) << NomTable(table) << " " << identLigne;
      EXPECT_FALSE(serveur.contains(identLigne)) << NomTable(table) << " " << identLigne;
    }
  }
  EXPECT_FALSE(Responsables().ArticleExiste(parent));
  EXPECT_FALSE(FBase->XiCoordonnees()->ArticleExiste(ligne.NumeroCoordonnees));
  for (const uint32_t numero : {ligne.NumeroAuthentifiant, ligne.NumeroAuthentifiantENT})
    EXPECT_FALSE(FBase->XiAuthentifiant()->ArticleExiste(numero));
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  // The server's base: the same rows gone.
  EXPECT_FALSE(IdentsServeur(&Responsables()).contains(std::stoul(ident)));
  EXPECT_FALSE(IdentsServeur(FBase->XiCoordonnees()).contains(identCoordonnees));
  for (const uint32_t identAuthentifiant : identsAuthentifiants)
    EXPECT_FALSE(IdentsServeur(FBase->XiAuthentifiant()).contains(identAuthentifiant));
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Neither his logins nor his password, clear or scrambled, on the way.
  EXPECT_FALSE(texteTraces.empty());
  for (const std::string& secret : secrets) {
    EXPECT_EQ(texteTraces.find(secret), std::string::npos) << secret;
    for (const std::string& l : lignes) EXPECT_EQ(l.find(secret), std::string::npos) << secret << " : " << l;
  }
}

// A CAS login in lower-case hexadecimal: the conversion error comes back,
// nothing is changed nor sent, and the text shows nowhere.
TEST_F(ResponsablesServeurSimule, LoginCASHexadecimalMinusculeRefuse) {
  const uint32_t parent = ParentEssai();
  ASSERT_NE(parent, 0u);
  TypeLoginCrypte login{};
  login.SetLogin(u"claire.essai");
  std::string hexa = VersUtf8(login.EnHexa());
  for (char& c : hexa) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ASSERT_NE(DepuisUtf8(hexa), login.EnHexa());
  const std::map<std::string, std::set<uint32_t>> tables = IdentsDesTables();
  LignesServeur();

  TTracesActives traces(FCopies.Dossier);
  EXPECT_EQ(MessageDe([&] { Service<IServiceResponsable>()->ModifierLoginCAS(parent, DepuisUtf8(hexa)); }),
            u"Valeur héxadécimale incorrecte");
  const std::string texteTraces = traces.Lire();
  const V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServiceResponsable.ModifierLoginCAS " + Ident(parent) + " login=?"})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(LignesEssai::Lire(Responsables(), parent).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(IdentsDesTables(), tables);
  for (const std::string& secret : {hexa, VersUtf8(login.EnHexa()), std::string("CLAIRE.ESSAI")}) {
    EXPECT_EQ(texteTraces.find(secret), std::string::npos) << secret;
    for (const std::string& l : lignes) EXPECT_EQ(l.find(secret), std::string::npos) << l;
  }
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace ResponsablesServeurSimuleTest
