// The guardians' service: the delegate status (kept, lost with the council
// rows it brought, or the guardian deleted in a base of delegates only),
// the recomputation of the SMS recipients from the pupils' relations and
// the mobile numbers, the reservation of the private id, the deletion of a
// guardian (its cascade in order, its contact row and credentials after
// its row, all or nothing) and the service of the administrative import's
// guardians, which answers locally only.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/tests/ResponsablesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/communication/TableTrv_StatsUtilisateurInternet.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

namespace ServicesResponsableDeleguesTest {

using namespace ResponsablesEssai;
using LignesEssai::LigneBrute;
using ResultatsServicesEssai::MessageDe;

class ResponsableDelegues : public TResponsablesEssai {
 protected:
  void SetUp() override {
    TResponsablesEssai::SetUp();
    TXiRelationRencontreResponsable* liens = Base().XiRelationRencontreResponsable();
    // The meetings' service detaches the guardian from the meetings given.
    Doubles->Simuler(DescriptionServiceRencontre, [liens](int32_t ASlot, void* const* AArguments) {
      if (Chaine(DescriptionServiceRencontre.Methodes[ASlot].Nom) != u"SupprimerOuDetacherResponsableTableau") return;
      const uint32_t responsable = ArgumentService<uint32_t>(AArguments, 2);
      for (const uint32_t lien : liens->NumerosRelationsDeResponsable(responsable).VersTableau()) liens->Supprimer(lien);
    });
  }

  // A guardian with a mobile number (or none) at the address line given.
  uint32_t Parent(const Chaine& ANom, const Chaine& AAdresse1, bool APortable) {
    const uint32_t r = Creer(ANom, AAdresse1);
    if (APortable) ChangerCoordonnees(r, [](TypeCoordonnees& C) { C.TelephonePortable.Numero = u"0611223344"; });
    return r;
  }
  bool SMS(uint32_t AResponsable) { return Coordonnee(Responsable(AResponsable).NumeroCoordonnees).SMSAutorise; }
  void Delegue(uint32_t AResponsable) {
    ChangerBrut(AResponsable, [](TypeResponsable& R) { R.EstDelegue = true; });
  }
  uint32_t Convocation(uint32_t AResponsable) {
    TypeConvocationConseil convocation{};
    convocation.NumeroConseil = 1;
    convocation.GenreConvoque = GCC_Responsable;
    convocation.NumeroConvoque = AResponsable;
    return LigneBrute(*Base().XiConvocationConseil(), convocation);
  }
  uint32_t Indisponibilite(uint32_t AResponsable) {
    TypeIndisponibiliteParticipantConseil indisponibilite{};
    indisponibilite.NumeroSession = 1;
    indisponibilite.GenreParticipant = PC_Responsable;
    indisponibilite.NumeroParticipant = AResponsable;
    return LigneBrute(*Base().XiIndisponibiliteParticipantConseil(), indisponibilite);
  }
};

// ---- SMS recipients

TEST_F(ResponsableDelegues, RecalculDesDestinatairesSMS) {
  struct Cas {
    const char* Nom;
    bool PortableL1, PortableL2;
    bool MemeAdresse;
    bool L2PremierAilleurs;  // the second is also first legal guardian of another pupil
    uint32_t RangL2;
    bool SmsL1, SmsL2;
  };
  const Cas cas[] = {
      {"premier avec portable", true, false, true, false, 2, true, false},
      {"premier sans portable", false, true, false, false, 2, false, true},
      {"second chez le premier", true, true, true, false, 2, true, false},
      {"second ailleurs", true, true, false, false, 2, true, true},
      {"second chez le premier, premier d'un autre", true, true, true, true, 2, true, true},
      {"non légal", true, true, false, false, 0, true, false},
      {"sans portable, jamais", false, false, false, true, 2, false, false},
  };
  Chaine nom = u"F";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    nom += u"F";
    const uint32_t l1 = Parent(nom + u"1", u"1 rue Haute", c.PortableL1);
    const uint32_t l2 = Parent(nom + u"2", c.MemeAdresse ? u"1 rue Haute" : u"2 rue Basse", c.PortableL2);
    // The consent starts opposite to what is expected.
    Service->ModifierAutorisationSMS(l1, !c.SmsL1);
    Service->ModifierAutorisationSMS(l2, !c.SmsL2);
    const uint32_t eleve = Eleve(nom);
    Relation(eleve, l1, 1);
    Relation(eleve, l2, c.RangL2);
    if (c.L2PremierAilleurs) Relation(Eleve(nom + u"B"), l2, 1);
    Service->ReinitialiserDestinatairesSMS();
    EXPECT_EQ(SMS(l1), c.SmsL1);
    EXPECT_EQ(SMS(l2), c.SmsL2);
  }
}

TEST_F(ResponsableDelegues, SecondSansPremierEtSansLigneDeContact) {
  const uint32_t seul = Parent(u"SEUL", u"1 rue Haute", true);
  Relation(Eleve(u"Seul"), seul, 2);
  const uint32_t sansLigne = SansCoordonnees(u"SANSLIGNE");
  Service->ReinitialiserDestinatairesSMS();
  EXPECT_TRUE(SMS(seul));
  // A refused guardian without contact row gets one holding the refusal.
  ASSERT_TRUE(Coordonnees().ArticleExiste(Responsable(sansLigne).NumeroCoordonnees));
  EXPECT_FALSE(SMS(sansLigne));
}

TEST_F(ResponsableDelegues, RecalculRestreint) {
  const uint32_t a = Parent(u"A", u"1 rue Haute", true);
  const uint32_t b = Parent(u"B", u"2 rue Haute", true);
  const uint32_t eleveA = Eleve(u"A");
  Relation(eleveA, a, 1);
  Relation(Eleve(u"B"), b, 1);
  const uint32_t sansResponsable = Eleve(u"Seul");
  const std::string avant = B.EtatComplet();
  // An empty restriction restricts to nobody.
  Service->ReinitialiserDestinatairesSMSPourResponsables({});
  Service->ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::vector<uint32_t>{sansResponsable});
  EXPECT_EQ(B.EtatComplet(), avant);
  Service->ReinitialiserDestinatairesSMSPourResponsables(std::vector<uint32_t>{b});
  EXPECT_FALSE(SMS(a));
  EXPECT_TRUE(SMS(b));
  Service->ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::vector<uint32_t>{eleveA, sansResponsable});
  EXPECT_TRUE(SMS(a));
}

// ---- Delegates

TEST_F(ResponsableDelegues, StatutDelegue) {
  const uint32_t a = Creer(u"A");
  const uint32_t b = Creer(u"B");
  Delegue(a);
  Convocation(a);
  Indisponibilite(a);
  // Staying a delegate removes nothing.
  Service->ChangerStatutDelegue(a, true, false, false);
  EXPECT_TRUE(Responsable(a).EstDelegue);
  EXPECT_TRUE(Doubles->Journal().empty());
  // Another guardian is no delegate: a keeps its row, loses its council
  // rows.
  const uint32_t convocation = Base().XiConvocationConseil()->NumerosConvocationsDe(a, GCC_Responsable).VersTableau()[0];
  const uint32_t indisponibilite =
      Base().XiIndisponibiliteParticipantConseil()->GetIndisponibilitesDeParticipant(a, PC_Responsable).VersTableau()[0];
  Service->ChangerStatutDelegue(a, false, false, false);
  EXPECT_FALSE(Responsable(a).EstDelegue);
  EXPECT_EQ(Doubles->Journal(),
            (std::vector<std::string>{"IServiceConvocationConseil.SupprimerTableau([" + N(convocation) + "],0)",
                                      "IServiceIndisponibiliteParticipantConseil.SupprimerTableau([" +
                                          N(indisponibilite) + "],0)"}));
  // Every guardian a delegate: the one who is no longer one is deleted,
  // unless the guardians are managed from the pupils.
  Delegue(a);
  Delegue(b);
  Service->ChangerStatutDelegue(a, false, true, false);
  EXPECT_TRUE(Responsables().ArticleExiste(a));
  EXPECT_FALSE(Responsable(a).EstDelegue);
  Delegue(a);
  const size_t avantSuppression = Doubles->Journal().size();
  Service->ChangerStatutDelegue(a, false, false, true);
  EXPECT_FALSE(Responsables().ArticleExiste(a));
  EXPECT_TRUE(Responsables().ArticleExiste(b));
  // Deleted with its whole cascade (the rows of this guardian: none here
  // but its letters, SMS, contact row and credentials).
  EXPECT_EQ(std::vector<std::string>(Doubles->Journal().begin() + static_cast<std::ptrdiff_t>(avantSuppression),
                                     Doubles->Journal().end()),
            (std::vector<std::string>{"IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(1," + N(a) + ")",
                                      "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(1," + N(a) + ")"}));
  EXPECT_EQ(Authentifiants().NbArticles(), 2u);
}

TEST_F(ResponsableDelegues, TableauDeStatutsLaissePasserCeQuiNEstPasUnRefus) {
  const uint32_t a = Creer(u"A");
  // An absent guardian is no refusal: it ends the operation.
  EXPECT_THROW(Service->ModifierEstDelegueTableau(std::vector<uint32_t>{a, 9999}, true, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Responsable(a).EstDelegue);
  EXPECT_THROW(Service->ChangerStatutDelegueTableau(std::vector<uint32_t>{9999, a}, false, true, false,
                                                    OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Responsable(a).EstDelegue);
  EXPECT_EQ(Service->ModifierDestinataireInfosGeneralesTableau(std::vector<uint32_t>{a}, false, OOT_AnnulerSiErreur),
            nullptr);
  EXPECT_FALSE(Responsable(a).DestinataireInfosGenerales);
}

TEST_F(ResponsableDelegues, SansEleveNiDelegation) {
  const uint32_t avecEleve = Creer(u"A");
  const uint32_t delegue = Creer(u"B");
  const uint32_t seul = Creer(u"C");
  Relation(Eleve(u"A"), avecEleve, 1);
  Delegue(delegue);
  Service->SupprimerNonDeleguesSansEleve(OOT_AnnulerSiErreur);
  EXPECT_TRUE(Responsables().ArticleExiste(avecEleve));
  EXPECT_TRUE(Responsables().ArticleExiste(delegue));
  EXPECT_FALSE(Responsables().ArticleExiste(seul));
}

// ---- Private id

TEST_F(ResponsableDelegues, IdPrvReserve) {
  const uint32_t r = Creer(u"A");
  uint32_t trouve = 0;
  Service->ReserverIdPrvSiNonAttribue(r, trouve);
  ASSERT_LT(trouve, 100000u);
  EXPECT_EQ(Responsable(r).IdPrv, trouve + 100000);
  // Reserved already: found again, nothing written.
  const std::string avant = B.EtatComplet();
  uint32_t encore = 0;
  Service->ReserverIdPrvSiNonAttribue(r, encore);
  EXPECT_EQ(encore, trouve);
  EXPECT_EQ(B.EtatComplet(), avant);
  // Attributed: left as it is.
  Service->ModifierIdPrv(r, 4242);
  Service->ReserverIdPrvSiNonAttribue(r, encore);
  EXPECT_EQ(encore, 4242u);
  EXPECT_EQ(Responsable(r).IdPrv, 4242u);
}

// ---- Deletion

class ResponsableSuppression : public ResponsableDelegues {
 protected:
  // A guardian with a CAS credential, a pupil and one row of each kind
  // that names it; the numbers in the order the cascade hands them over.
  uint32_t Preparer(std::vector<uint32_t>& ALignes) {
    const uint32_t r = Creer(u"MARTIN");
    Service->ModifierLoginCAS(r, LoginHexa(u"martin.cas"));
    Delegue(r);
    ALignes.push_back(Relation(Eleve(u"Martin"), r, 1));
    for (const TypeGenreEspace espace : {Espace_Parent, Mobile_Parent, Espace_Eleve}) {
      TypeStatsUtilisateurInternet stats{};
      stats.Espace = espace;
      stats.NumeroUtilisateur = r;
      ALignes.push_back(LigneBrute(*Base().XiStatsUtilisateurInternet(), stats));
    }
    ALignes.pop_back();  // the pupils' space is not the guardian's
    TypeInternetRelationActualitePublic actualite{};
    actualite.NumeroInternetActualite = 1;
    actualite.NumeroPublic = r;
    actualite.GenrePublic = InternetPublic_Parent;
    ALignes.push_back(LigneBrute(*Base().XiInternetRelationActualitePublic(), actualite));
    ALignes.push_back(Convocation(r));
    ALignes.push_back(Indisponibilite(r));
    TypeDisponibiliteRencontre disponibilite{};
    disponibilite.NumeroSessionRencontre = 1;
    disponibilite.NumeroElement = r;
    disponibilite.GenreElement = GR_Responsable;
    ALignes.push_back(LigneBrute(*Base().XiDisponibiliteRencontre(), disponibilite));
    TypeRelationRencontreResponsable rencontre{};
    rencontre.NumeroRencontre = 7;
    rencontre.NumeroResponsable = r;
    LigneBrute(*Base().XiRelationRencontreResponsable(), rencontre);
    ALignes.push_back(7);
    TypeModificationRessource modification{};
    modification.GenreRessourceEx = ResponsableEx;
    modification.NumeroRessource = r;
    ALignes.push_back(LigneBrute(*Base().XiModificationRessource(), modification));
    TypePublication publication{};
    publication.GenreRessourceEx = ResponsableEx;
    publication.NumeroRessource = r;
    ALignes.push_back(LigneBrute(*Base().XiPublication(), publication));
    return r;
  }
};

TEST_F(ResponsableSuppression, CascadePuisLeResponsablePuisSesLignesPropres) {
  std::vector<uint32_t> l;
  const uint32_t r = Preparer(l);
  const TypeResponsable responsable = Responsable(r);
  const uint32_t authentifiants = Authentifiants().NbArticles();
  const uint32_t coordonnees = Coordonnees().NbArticles();
  // The contact and credentials services as doubles that see whether the
  // guardian is still there when they are called.
  TXiResponsable* responsables = &Responsables();
  std::vector<bool> responsablePresent;
  auto temoin = [&, responsables](const TDescriptionService& D, TXiClientServeur_* ATable) {
    return [&, responsables, ATable](int32_t ASlot, void* const* AArguments) {
      if (Chaine(D.Methodes[ASlot].Nom) != u"Supprimer") return;
      responsablePresent.push_back(responsables->ArticleExiste(r));
      ATable->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
    };
  };
  Doubles->Simuler(DescriptionServiceCoordonnees, temoin(DescriptionServiceCoordonnees, &Coordonnees()));
  Doubles->Simuler(DescriptionServiceAuthentifiant, temoin(DescriptionServiceAuthentifiant, &Authentifiants()));

  Service->Supprimer(r);

  const std::string R = N(r);
  const std::vector<std::string> attendu = {
      "IServiceRelationEleveResponsable.SupprimerTableau([" + N(l[0]) + "],0)",
      "IServiceStatsUtilisateurInternet.Supprimer(" + N(l[1]) + ")",
      "IServiceStatsUtilisateurInternet.Supprimer(" + N(l[2]) + ")",
      "IServiceInternetRelationActualitePublic.SupprimerTableau([" + N(l[3]) + "],0)",
      "IServiceConvocationConseil.SupprimerTableau([" + N(l[4]) + "],0)",
      "IServiceIndisponibiliteParticipantConseil.SupprimerTableau([" + N(l[5]) + "],0)",
      "IServiceDisponibiliteRencontre.SupprimerTableau([" + N(l[6]) + "],0)",
      "IServiceRencontre.SupprimerOuDetacherResponsableTableau([" + N(l[7]) + "]," + R + ",0)",
      "IServiceModificationRessource.SupprimerTableau([" + N(l[8]) + "],0)",
      "IServicePublication.SupprimerTableau([" + N(l[9]) + "],0)",
      "IServiceLettreEnvoyee.GererSuppressionCibleOuDestinataire(1," + R + ")",
      "IServiceSMSEnvoye.GererSuppressionCibleOuDestinataire(1," + R + ")",
      "IServiceCoordonnees.Supprimer(" + N(responsable.NumeroCoordonnees) + ")",
      "IServiceAuthentifiant.Supprimer(" + N(responsable.NumeroAuthentifiant) + ")",
      "IServiceAuthentifiant.Supprimer(" + N(responsable.NumeroAuthentifiantENT) + ")",
      "IServiceAuthentifiant.Supprimer(" + N(responsable.NumeroAuthentifiantCAS) + ")",
  };
  EXPECT_EQ(Doubles->Journal(), attendu);
  EXPECT_EQ(responsablePresent, (std::vector<bool>{false, false, false, false}));
  EXPECT_FALSE(Responsables().ArticleExiste(r));
  EXPECT_EQ(Coordonnees().NbArticles(), coordonnees - 1);
  EXPECT_EQ(Authentifiants().NbArticles(), authentifiants - 3);
}

TEST_F(ResponsableSuppression, AvecLesServicesReelsRienNeReste) {
  std::vector<uint32_t> l;
  const uint32_t r = Preparer(l);
  const uint32_t autre = Creer(u"DURAND");
  const TypeResponsable responsable = Responsable(r);
  const uint32_t authentifiants = Authentifiants().NbArticles();
  Service->Supprimer(r);
  EXPECT_FALSE(Responsables().ArticleExiste(r));
  EXPECT_FALSE(Coordonnees().ArticleExiste(responsable.NumeroCoordonnees));
  EXPECT_EQ(Authentifiants().NbArticles(), authentifiants - 3);
  EXPECT_TRUE(Coordonnees().ArticleExiste(Responsable(autre).NumeroCoordonnees));
  EXPECT_TRUE(Responsables().ArticleExiste(autre));
}

TEST_F(ResponsableSuppression, RefusAChaqueEtapeNeChangeRien) {
  std::vector<uint32_t> l;
  const uint32_t r = Preparer(l);
  const int32_t appels = Doubles->NombreAppels();
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(9999), EExceptionArticleInexistant);
  EXPECT_EQ(Doubles->NombreAppels(), appels);
  const std::string avant = B.EtatComplet();
  int32_t k = 1;
  for (;; ++k) {
    SCOPED_TRACE(k);
    Doubles->EchouerAuAppel(Doubles->NombreAppels() + k, [] { throw Exception(u"refusé"); });
    const Chaine message = MessageDe([&] { Service->Supprimer(r); });
    if (message == u"(aucune exception)") break;
    EXPECT_EQ(message, u"refusé");
    EXPECT_EQ(B.EtatComplet(), avant);
  }
  Doubles->EchouerAuAppel(0, {});
  // The doubled steps; the contact and credentials services are real here.
  EXPECT_EQ(k, 13);
  EXPECT_FALSE(Responsables().ArticleExiste(r));
}

TEST_F(ResponsableSuppression, TableauCompteSesSucces) {
  const uint32_t a = Creer(u"A");
  const uint32_t b = Creer(u"B");
  const IPtr<IResultat> resultat =
      Service->SupprimerTableau(std::vector<uint32_t>{a, 9999, b}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(Responsables().ArticleExiste(a));
  EXPECT_FALSE(Responsables().ArticleExiste(b));
}

// ---- Guardians of the administrative import

class ResponsableGEP : public TResponsablesEssai {
 protected:
  void SetUp() override {
    TResponsablesEssai::SetUp();
    CreerService<TServiceResponsableGEP>(B.Liste(), &B.Base(), B.NetBase());
    ServiceGEP = ServicesInvocables::Service<IServiceResponsableGEP>(B.Liste());
    TXiRelationEleveGEPResponsableGEP* relations = Base().XiRelationEleveGEPResponsableGEP();
    Doubles->Simuler(DescriptionServiceRelationEleveGEPResponsableGEP, [relations](int32_t ASlot, void* const* A) {
      if (Chaine(DescriptionServiceRelationEleveGEPResponsableGEP.Methodes[ASlot].Nom) !=
          u"ModifierResponsableGEPTableau")
        return;
      for (const uint32_t numero : OuvertService<uint32_t>(A, 1))
        LignesEssai::Changer(*relations, numero, [&](TypeRelationEleveGEPResponsableGEP& R) {
          R.NumeroResponsableGEP = ArgumentService<uint32_t>(A, 2);
        });
    });
  }
  void TearDown() override {
    ServiceGEP.reset();
    TResponsablesEssai::TearDown();
  }
  uint32_t Creer(const Chaine& ANom) {
    TypeResponsableGEP responsable;
    Base().XiResponsableGEP()->InitialiserArticle(responsable);
    responsable.Nom = ANom;
    uint32_t numero = 0;
    ServiceGEP->CreerSurModele(responsable, numero);
    return numero;
  }
  IPtr<IServiceResponsableGEP> ServiceGEP;
};

TEST_F(ResponsableGEP, LocalSeulement) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceResponsableGEP::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), cMasqueServiceLocal);
  TypeOctetsService reponse;
  EXPECT_EQ(MessageDe([&] { proxy->Invoquer(3, nullptr, {}, reponse); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");
  EXPECT_TRUE(reponse.empty());
  // The guardians' own service is announced to the clients.
  const IPtr<IProxyServiceInvocable> principal =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceResponsable::IID).get());
  ASSERT_TRUE(principal);
  EXPECT_EQ(principal->GetTypesClient(), cMasqueClientsTrvEtVlm);
}

TEST_F(ResponsableGEP, SuppressionLaisseLesRelationsSansResponsable) {
  const uint32_t r = Creer(u"MARTIN");
  const uint32_t autre = Creer(u"DURAND");
  TypeRelationEleveGEPResponsableGEP relation{};
  relation.NumeroEleveGEP = LigneBrute(*Base().XiEleveGEP(), TypeEleveGEP{});
  relation.NumeroResponsableGEP = r;
  const uint32_t lien = Base().XiRelationEleveGEPResponsableGEP()->CreerArticle(relation);
  ServiceGEP->Supprimer(r);
  EXPECT_EQ(Doubles->Journal(), (std::vector<std::string>{"IServiceRelationEleveGEPResponsableGEP."
                                                          "ModifierResponsableGEPTableau([" +
                                                          N(lien) + "],0,0)"}));
  EXPECT_FALSE(Base().XiResponsableGEP()->ArticleExiste(r));
  EXPECT_EQ(LignesEssai::Lire(*Base().XiRelationEleveGEPResponsableGEP(), lien).NumeroResponsableGEP, 0u);
  EXPECT_THROW(ServiceGEP->Supprimer(0), EExceptionArticleInexistant);
  // Reference modifiers check their table first; plain ones write.
  EXPECT_THROW(ServiceGEP->ModifierPays(autre, 9999), EExceptionArticleInexistant);
  ServiceGEP->ModifierVille(autre, u"Lyon");
  ServiceGEP->ModifierAvecSMS(autre, true);
  const TypeResponsableGEP lu = LignesEssai::Lire(*Base().XiResponsableGEP(), autre);
  EXPECT_EQ(lu.Ville, u"Lyon");
  EXPECT_TRUE(lu.AvecSMS);
  ServiceGEP->SupprimerTous(OOT_AnnulerSiErreur);
  EXPECT_EQ(Base().XiResponsableGEP()->NbArticles(), 0u);
}

}  // namespace ServicesResponsableDeleguesTest
