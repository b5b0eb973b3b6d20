// The SMS sent and the SMS templates on the test base: the school services
// (and the common ones alone for their registration), the recording of a
// sent SMS, the gateway's answer, the detaching of a deleted person, the
// templates' changes with the predefined ones protected, the array forms
// (each answered result counted, an EResultat recorded, any other throw
// ending the loop) and the deletion of a template with its detachment from
// the rows that name it: the sent SMS through the real service, the other
// twelve services recording doubles (the pupils' absences' one clears the
// rows it is handed), a refused detachment undoing all of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceCP_SMSEnvoye.h"
#include "services/communication/ImplServiceCP_SMSType.h"
#include "services/communication/ImplServiceTrv_SMSEnvoye.h"
#include "services/communication/ImplServiceTrv_SMSType.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_SMSEnvoye.h"
#include "services/interfaces/ServiceCP_SMSType.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_SMSType.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/communication/TableTrv_SMSType.h"

namespace ServicesSMSTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cContexteIncorrect = u"Contexte d'appel incorrect";
const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

// The array services a template's deletion calls after the sent SMS', in
// their order.
const TDescriptionService* const kDetachements[] = {
    &DescriptionServiceAbsenceEleve,      &DescriptionServiceAbsenceInternat,    &DescriptionServiceAbsenceRepas,
    &DescriptionServiceMotifAbsenceEleve, &DescriptionServiceMotifRetard,        &DescriptionServiceNaturePunition,
    &DescriptionServiceNatureSanction,    &DescriptionServicePunition,           &DescriptionServiceRetard,
    &DescriptionServiceSanction,          &DescriptionServiceSuiviAbsenceRetard, &DescriptionServiceSuiviStage,
};

class SMS : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* d : kDetachements) {
      if (d != &DescriptionServiceAbsenceEleve) {
        D.Simuler(*d);
        continue;
      }
      // The absences' service detaches the rows it is handed.
      D.Simuler(DescriptionServiceAbsenceEleve, [this](int32_t ASlot, void* const* A) {
        if (!Methode(DescriptionServiceAbsenceEleve, ASlot, u"ModifierSMSTypeTableau")) return;
        for (const uint32_t absence : Tableau(A, 1))
          LignesEssai::Changer(*Base().XiAbsenceEleve(), absence, [&](TypeAbsenceEleve& AAbsence) {
            AAbsence.NumeroSMSType = *static_cast<const uint32_t*>(A[2]);
          });
      });
    }
    CreerService<TServiceSMSEnvoye>(B.Liste(), Base().XiSMSType(), Base().XiSMSEnvoye(), &Base());
    CreerService<TServiceSMSType>(B.Liste(), Base().XiSMSType(), &Base());
    Envoyes = ServicesInvocables::Service<IServiceSMSEnvoye>(B.Liste());
    Types = ServicesInvocables::Service<IServiceSMSType>(B.Liste());
  }
  void TearDown() override {
    Envoyes.reset();
    Types.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiSMSEnvoye& XiEnvoyes() const { return *Base().XiSMSEnvoye(); }
  TXiSMSType& XiTypes() const { return *Base().XiSMSType(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&XiEnvoyes(), &XiTypes(), Base().XiAbsenceEleve()}); }

  uint32_t Responsable() { return LigneBrute(*Base().XiResponsable(), TypeResponsable{}); }
  uint32_t Eleve() { return LigneBrute(*Base().XiEleve(), TypeEleve{}); }

  // A template of the user, for guardians, about absences.
  uint32_t Modele(const Chaine& ALibelle, TypeProduitsMessage AProduits = TypeProduitsMessage{PMK_VIRAMEL}) {
    uint32_t numero = 0;
    EXPECT_EQ(Types->Creer(OCSMST_Utilisateur, GIM_Responsable, CM_Absence, ALibelle, u"Texte de " + ALibelle,
                           AProduits, TypeOptionsVisibiliteMessage{OVM_Client, OVM_VS}, numero),
              nullptr);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // An SMS sent to a guardian (0: none) about a pupil (0: none).
  uint32_t Envoyer(const Chaine& AJVSMID, uint32_t AResponsable, uint32_t AEleve, uint32_t ASMSType = 0) {
    uint32_t numero = 0;
    EXPECT_EQ(Envoyes->Creer(AJVSMID, TDateTime(46000.25), GIM_Eleve, u"Paul Durand", u"4B", AEleve, GIM_Responsable,
                             u"M. Durand", u"0612345678", AResponsable, u"Absence", ASMSType,
                             u"Votre enfant est absent", PMK_GK, numero),
              nullptr);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceSMSEnvoye> Envoyes;
  IPtr<IServiceSMSType> Types;
};

// ---- Registrations

std::string Inscription(TListeProxiesServicesInvocables* AListe, const TGUID& AGuid) {
  if (!AListe->ProxyRecense(AGuid)) return "absent";
  const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(AListe->Proxy(AGuid).get());
  return std::to_string(proxy->GetTypesClient());
}

TEST_F(SMS, LesClassesScolairesSInscriventSousLeurSeulGuidEtLesCommunesSousLeCommun) {
  EXPECT_EQ(Inscription(B.Liste(), IServiceSMSEnvoye::IID), "10");
  EXPECT_EQ(Inscription(B.Liste(), IServiceSMSType::IID), "10");
  EXPECT_EQ(Inscription(B.Liste(), IServiceSMSEnvoyeCP::IID), "absent");
  EXPECT_EQ(Inscription(B.Liste(), IServiceSMSTypeCP::IID), "absent");
  // The school object answers the common methods through its interface.
  const IPtr<IServiceSMSEnvoyeCP> commun = Supports<IServiceSMSEnvoyeCP>(Envoyes.get());
  ASSERT_TRUE(commun);
  EXPECT_EQ(commun->SupprimerTous(OOT_AnnulerSiErreur), nullptr);

  // The common classes alone: their interface for every client, replacing
  // what was there.
  TListeProxiesServicesInvocables liste;
  IPtr<TProxyServiceInvocable> anterieur(new TProxyServiceInvocable());
  liste.SetProxy(IServiceSMSTypeCP::IID, static_cast<IProxyServiceInvocable*>(anterieur.get()));
  CreerService<TServiceSMSEnvoyeCP>(&liste, Base().XiSMSType(), Base().XiSMSEnvoye(), &Base());
  CreerService<TServiceSMSTypeCP>(&liste, Base().XiSMSType(), &Base());
  EXPECT_EQ(Inscription(&liste, IServiceSMSEnvoyeCP::IID), "-1");
  EXPECT_EQ(Inscription(&liste, IServiceSMSTypeCP::IID), "-1");
  EXPECT_NE(Supports<IProxyServiceInvocable>(liste.Proxy(IServiceSMSTypeCP::IID).get()).get(),
            static_cast<IProxyServiceInvocable*>(anterieur.get()));
  EXPECT_EQ(Inscription(&liste, IServiceSMSEnvoye::IID), "absent");
  EXPECT_EQ(Inscription(&liste, IServiceSMSType::IID), "absent");
  // The common deletion of a template detaches nothing.
  const uint32_t modele = Modele(u"Commun");
  EXPECT_EQ(ServicesInvocables::Service<IServiceSMSTypeCP>(&liste)->Supprimer(modele), nullptr);
  EXPECT_FALSE(XiTypes().ArticleExiste(modele));
  EXPECT_EQ(D.NombreAppels(), 0);
  liste.Vider();
}

// ---- The SMS sent

TEST_F(SMS, CreerGardeCeQuiAEteEnvoyeEtModifierEtatLaReponse) {
  const uint32_t responsable = Responsable();
  const uint32_t eleve = Eleve();
  const uint32_t modele = Modele(u"Absence");
  const uint32_t sms = Envoyer(u"JV-1", responsable, eleve, modele);
  const TypeSMSEnvoyeCP s = Lire(XiEnvoyes(), sms);
  EXPECT_EQ(s.JVSMID, u"JV-1");
  EXPECT_EQ(s.DateEnvoi, TDateTime(46000.25));
  EXPECT_EQ(s._GenreCible, GIM_Eleve);
  EXPECT_EQ(s.NomCible, u"Paul Durand");
  EXPECT_EQ(s.NomClasseCible, u"4B");
  EXPECT_EQ(s.NumeroCible, eleve);
  EXPECT_EQ(s._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(s.NomDestinataire, u"M. Durand");
  EXPECT_EQ(s.TelDestinataire, u"0612345678");
  EXPECT_EQ(s.NumeroDestinataire, responsable);
  EXPECT_EQ(s.LibelleSMSType, u"Absence");
  EXPECT_EQ(s.NumeroSMSType, modele);
  EXPECT_EQ(s.Texte, u"Votre enfant est absent");
  EXPECT_EQ(s.ProduitEnvoyeur, PMK_GK);
  EXPECT_EQ(s.CodeStatut, 0);
  EXPECT_EQ(s.Erreur, u"");
  EXPECT_EQ(s.Cout, 0.0);
  EXPECT_FALSE(s.EstExtrait);

  ASSERT_EQ(Envoyes->ModifierEtat(sms, 3, u"Numéro inconnu", 0.07), nullptr);
  const TypeSMSEnvoyeCP apres = Lire(XiEnvoyes(), sms);
  EXPECT_EQ(apres.CodeStatut, 3);
  EXPECT_EQ(apres.Erreur, u"Numéro inconnu");
  EXPECT_EQ(apres.Cout, 0.07);
  EXPECT_THROW(Envoyes->ModifierEtat(999, 0, u"", 0), EExceptionArticleInexistant);

  ASSERT_EQ(Envoyes->ModifierSMSType(sms, 0), nullptr);
  EXPECT_EQ(Lire(XiEnvoyes(), sms).NumeroSMSType, 0u);
}

TEST_F(SMS, CreerRefuseSansRienEcrire) {
  const uint32_t responsable = Responsable();
  const std::string avant = Etat();
  uint32_t numero = 0;
  struct Cas {
    const char* Nom;
    TypeGenreIndividuMessage GenreCible;
    uint32_t Cible;
    const char16_t* Tel;
    uint32_t SMSType;
  };
  const Cas kCas[] = {
      {"sans téléphone", GIM_Eleve, 0, u"", 0},
      {"personne inexistante", GIM_Eleve, 999, u"0612345678", 0},
      {"modèle inexistant", GIM_Eleve, 0, u"0612345678", 999},
      {"genre hors de l'énumération", static_cast<TypeGenreIndividuMessage>(9), 0, u"0612345678", 0},
  };
  for (const Cas& c : kCas) {
    EXPECT_THROW(Envoyes->Creer(u"JV", 0, c.GenreCible, u"", u"", c.Cible, GIM_Responsable, u"", c.Tel, responsable,
                                u"", c.SMSType, u"", PMK_GK, numero),
                 Exception)
        << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
  EXPECT_EQ(MessageDe([&] {
              Envoyes->Creer(u"JV", 0, GIM_Eleve, u"", u"", 0, GIM_Responsable, u"", u"", responsable, u"", 0, u"",
                             PMK_GK, numero);
            }),
            cContexteIncorrect);
  EXPECT_THROW(Envoyes->Creer(u"JV", 0, GIM_Eleve, u"", u"", 999, GIM_Responsable, u"", u"0612345678", 0, u"", 0, u"",
                              PMK_GK, numero),
               EExceptionReferencementInvalide);
  EXPECT_EQ(numero, 0u);
}

TEST_F(SMS, UnePersonneSupprimeeQuitteLesSMSQuiLaNomment) {
  const uint32_t durand = Responsable();
  const uint32_t autre = Responsable();
  const uint32_t eleve = Eleve();
  // Durand receives the first, is the person concerned by the second; the
  // third goes to another guardian about a pupil.
  const uint32_t recu = Envoyer(u"JV-1", durand, eleve);
  uint32_t concerne = 0;
  ASSERT_EQ(Envoyes->Creer(u"JV-2", 0, GIM_Responsable, u"M. Durand", u"", durand, GIM_Responsable, u"Mme Martin",
                           u"0698765432", autre, u"", 0, u"Rappel", PMK_GK, concerne),
            nullptr);
  const uint32_t etranger = Envoyer(u"JV-3", autre, eleve);
  // A member of staff of the same number is another person.
  const std::string avant = TBaseServicesEssai::Etat({&XiEnvoyes()});
  Envoyes->GererSuppressionCibleOuDestinataire(GIM_Personnel, durand);
  EXPECT_EQ(TBaseServicesEssai::Etat({&XiEnvoyes()}), avant);

  Envoyes->GererSuppressionCibleOuDestinataire(GIM_Responsable, durand);

  const TypeSMSEnvoyeCP r = Lire(XiEnvoyes(), recu);
  EXPECT_EQ(r.NumeroDestinataire, 0u);
  EXPECT_EQ(r.NumeroCible, eleve);
  EXPECT_EQ(r.NomDestinataire, u"M. Durand");
  EXPECT_EQ(r.TelDestinataire, u"0612345678");
  const TypeSMSEnvoyeCP c = Lire(XiEnvoyes(), concerne);
  EXPECT_EQ(c.NumeroCible, 0u);
  EXPECT_EQ(c.NumeroDestinataire, autre);
  EXPECT_EQ(c.NomCible, u"M. Durand");
  EXPECT_EQ(c.Texte, u"Rappel");
  EXPECT_EQ(Lire(XiEnvoyes(), etranger).NumeroDestinataire, autre);
  EXPECT_EQ(Lire(XiEnvoyes(), etranger).NumeroCible, eleve);
  EXPECT_THROW(Envoyes->GererSuppressionCibleOuDestinataire(static_cast<TypeGenreIndividuMessage>(7), eleve),
               ERangeError);
}

TEST_F(SMS, SupprimerTousVideEtPlein) {
  EXPECT_EQ(Envoyes->SupprimerTous(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Envoyes->SupprimerTous(OOT_ContinuerSiErreur), nullptr);
  const IPtr<IResultatOperationTableau> vide = Partiel(Envoyes->SupprimerTous(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(vide);
  EXPECT_EQ(vide->NombreReussites(), 0);
  EXPECT_EQ(vide->NombreErreurs(), 0);
  EXPECT_FALSE(vide->EstErreur());

  const uint32_t responsable = Responsable();
  Envoyer(u"JV-1", responsable, 0);
  Envoyer(u"JV-2", responsable, 0);
  const IPtr<IResultatOperationTableau> plein = Partiel(Envoyes->SupprimerTous(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(plein);
  EXPECT_EQ(plein->NombreReussites(), 2);
  EXPECT_EQ(XiEnvoyes().NbArticles(), 0);
  EXPECT_THROW(Envoyes->Supprimer(1), EExceptionArticleInexistant);
}

// ---- Array operations: the per-element rules

TEST_F(SMS, TableauxEnregistrentLesEResultatEtArretentSurLesAutres) {
  struct Cas {
    TypeOptionOperationTableau Option;
    bool Leve;      // the partial result raised
    bool Resultat;  // a partial result answered
    bool DernierFait;
  };
  const Cas kCas[] = {
      {OOT_AnnulerSiErreur, true, false, false},
      {OOT_ContinuerSiErreur, false, true, true},
      {OOT_ContinuerSiErreurRetourSucces, false, true, true},
  };
  for (const Cas& c : kCas) {
    SCOPED_TRACE(static_cast<int>(c.Option));
    const std::string rang = std::to_string(static_cast<int>(c.Option));
    const uint32_t a = Modele(DepuisUtf8("A" + rang));
    const uint32_t protege = Modele(DepuisUtf8("P" + rang));
    const uint32_t b = Modele(DepuisUtf8("B" + rang));
    XiTypes().AjouterSMSTypeProtege(protege);
    IPtr<IResultat> resultat;
    if (c.Leve) {
      try {
        Types->ModifierProposeParDefautTableau({a, protege, b}, true, c.Option);
        ADD_FAILURE() << "aucune exception";
      } catch (EResultat& e) {
        resultat = e.GetResultat();
      }
    } else {
      resultat = Types->ModifierProposeParDefautTableau({a, protege, b}, true, c.Option);
    }
    const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
    ASSERT_TRUE(partiel);
    EXPECT_TRUE(partiel->EstErreur());
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{protege});
    EXPECT_EQ(partiel->NombreReussites(), c.DernierFait ? 2 : 1);
    EXPECT_EQ(partiel->NombreErreurs(), 1);
    EXPECT_TRUE(Lire(XiTypes(), a).ProposeParDefaut);
    EXPECT_FALSE(Lire(XiTypes(), protege).ProposeParDefaut);
    EXPECT_EQ(bool(Lire(XiTypes(), b).ProposeParDefaut), c.DernierFait);
  }
  // All done: nil, but under the option that always answers.
  const uint32_t c = Modele(u"C");
  EXPECT_EQ(Types->ModifierProposeParDefautTableau({c}, false, OOT_ContinuerSiErreur), nullptr);
  const IPtr<IResultatOperationTableau> succes =
      Partiel(Types->ModifierProposeParDefautTableau({c}, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(succes);
  EXPECT_EQ(succes->NombreReussites(), 1);
  EXPECT_FALSE(succes->EstErreur());

  // A throw that is not an EResultat (a number of no SMS) stops the loop
  // whatever the option, the elements before it staying done.
  const uint32_t responsable = Responsable();
  const uint32_t un = Envoyer(u"JV-1", responsable, 0, c);
  const uint32_t deux = Envoyer(u"JV-2", responsable, 0, c);
  EXPECT_THROW(Envoyes->ModifierSMSTypeTableau({un, 999, deux}, 0, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(XiEnvoyes(), un).NumeroSMSType, 0u);
  EXPECT_EQ(Lire(XiEnvoyes(), deux).NumeroSMSType, c);
  EXPECT_THROW(Envoyes->SupprimerTableau({un, 999, deux}, OOT_ContinuerSiErreurRetourSucces),
               EExceptionArticleInexistant);
  EXPECT_FALSE(XiEnvoyes().ArticleExiste(un));
  EXPECT_TRUE(XiEnvoyes().ArticleExiste(deux));
}

// ---- The templates

TEST_F(SMS, CreerEtModifierUnModele) {
  const uint32_t modele = Modele(u"Retard", TypeProduitsMessage{PMK_QEL, PMK_VIRAMEL});
  TypeSMSTypeCP m = Lire(XiTypes(), modele);
  EXPECT_EQ(m._OrigineCreation, OCSMST_Utilisateur);
  EXPECT_EQ(m._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(m._Categorie, CM_Absence);
  EXPECT_EQ(m.Libelle, u"Retard");
  EXPECT_EQ(m.Texte, u"Texte de Retard");
  EXPECT_FALSE(m.ProposeParDefaut);
  EXPECT_EQ(m.ProduitsUtilisateurs.FOctets[0], (1u << PMK_QEL) | (1u << PMK_VIRAMEL));
  EXPECT_EQ(m._OptionsVisibilite, (1u << OVM_Client) | (1u << OVM_VS));

  ASSERT_EQ(Types->Modifier(modele, OCSMST_Expl_ProfBonneRentree, GIM_Professeur, CM_Retard, u"Rentrée",
                            u"Bonne rentrée", true, TypeOptionsVisibiliteMessage{OVM_Administrateur}),
            nullptr);
  m = Lire(XiTypes(), modele);
  EXPECT_EQ(m._OrigineCreation, OCSMST_Expl_ProfBonneRentree);
  EXPECT_EQ(m._GenreDestinataire, GIM_Professeur);
  EXPECT_EQ(m._Categorie, CM_Retard);
  EXPECT_EQ(m.Libelle, u"Rentrée");
  EXPECT_EQ(m.Texte, u"Bonne rentrée");
  EXPECT_TRUE(m.ProposeParDefaut);
  EXPECT_EQ(m._OptionsVisibilite, 1u);
  // The planning product alone, whoever used the template before.
  EXPECT_EQ(m.ProduitsUtilisateurs.FOctets[0], 16u);

  ASSERT_EQ(Types->ModifierGenreDestinataire(modele, GIM_Eleve), nullptr);
  ASSERT_EQ(Types->ModifierCategorie(modele, CM_MotDePasse), nullptr);
  ASSERT_EQ(Types->ModifierLibelle(modele, u"Autre"), nullptr);
  ASSERT_EQ(Types->ModifierTexte(modele, u"Autre texte"), nullptr);
  ASSERT_EQ(Types->ModifierProposeParDefaut(modele, false), nullptr);
  m = Lire(XiTypes(), modele);
  EXPECT_EQ(m._GenreDestinataire, GIM_Eleve);
  EXPECT_EQ(m._Categorie, CM_MotDePasse);
  EXPECT_EQ(m.Libelle, u"Autre");
  EXPECT_EQ(m.Texte, u"Autre texte");
  EXPECT_FALSE(m.ProposeParDefaut);

  // An enumeration outside its range changes nothing.
  const std::string avant = Etat();
  EXPECT_THROW(Types->ModifierCategorie(modele, static_cast<TypeCategorieMessage>(23)), ERangeError);
  EXPECT_THROW(Types->ModifierGenreDestinataire(modele, static_cast<TypeGenreIndividuMessage>(7)), ERangeError);
  uint32_t numero = 0;
  EXPECT_THROW(
      Types->Creer(static_cast<TypeOrigineCreationSMSType>(6), GIM_Eleve, CM_Absence, u"X", u"", {}, {}, numero),
      ERangeError);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(SMS, UnModelePredefiniNeChangeQueDeTexte) {
  const uint32_t predefini = Modele(u"Absence prévue");
  XiTypes().AjouterSMSTypeProtege(predefini);
  ASSERT_EQ(Types->ModifierTexte(predefini, u"Nouveau texte"), nullptr);
  EXPECT_EQ(Lire(XiTypes(), predefini).Texte, u"Nouveau texte");
  const std::string avant = Etat();
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const Cas kCas[] = {
      {"ModifierLibelle", [&] { Types->ModifierLibelle(predefini, u"Autre"); }},
      {"ModifierProposeParDefaut", [&] { Types->ModifierProposeParDefaut(predefini, true); }},
      {"Modifier",
       [&] { Types->Modifier(predefini, OCSMST_Utilisateur, GIM_Eleve, CM_Absence, u"A", u"B", false, {}); }},
      {"ModifierGenreDestinataire", [&] { Types->ModifierGenreDestinataire(predefini, GIM_Eleve); }},
      {"ModifierCategorie", [&] { Types->ModifierCategorie(predefini, CM_Retard); }},
      {"Supprimer", [&] { Types->Supprimer(predefini); }},
  };
  for (const Cas& c : kCas) EXPECT_EQ(MessageDe(c.Appel), cArticleParDefaut) << c.Nom;
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);
  EXPECT_THROW(Types->ModifierLibelle(999, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(Types->Supprimer(999), EExceptionArticleInexistant);
}

// ---- Deletion of a template

TEST_F(SMS, SupprimerUnModeleLeDetacheDeToutCeQuiLeNomme) {
  const uint32_t modele = Modele(u"Absence");
  const uint32_t autre = Modele(u"Autre");
  TypeAbsenceEleve absence{};
  absence.NumeroSMSType = modele;
  std::vector<uint32_t> absences;
  for (uint32_t place = 0; place < 3; ++place) {
    absence.PlaceDebut = place * 10;
    absences.push_back(LigneBrute(*Base().XiAbsenceEleve(), absence));
  }
  absence.NumeroSMSType = autre;
  absence.PlaceDebut = 40;
  const uint32_t garde = LigneBrute(*Base().XiAbsenceEleve(), absence);
  const uint32_t responsable = Responsable();
  const uint32_t sms = Envoyer(u"JV-1", responsable, 0, modele);
  const uint32_t smsAutre = Envoyer(u"JV-2", responsable, 0, autre);

  ASSERT_EQ(Types->Supprimer(modele), nullptr);

  EXPECT_FALSE(XiTypes().ArticleExiste(modele));
  for (const uint32_t a : absences) EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), a).NumeroSMSType, 0u);
  EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), garde).NumeroSMSType, autre);
  EXPECT_EQ(Lire(XiEnvoyes(), sms).NumeroSMSType, 0u);
  EXPECT_EQ(Lire(XiEnvoyes(), smsAutre).NumeroSMSType, autre);
  EXPECT_EQ(Lire(XiEnvoyes(), sms).LibelleSMSType, u"Absence");
  // Each other service once, in order, with template 0 and
  // OOT_AnnulerSiErreur.
  std::vector<std::string> attendu;
  for (const TDescriptionService* d : kDetachements)
    attendu.push_back(VersUtf8(d->Nom) + ".ModifierSMSTypeTableau(" +
                      (d == &DescriptionServiceAbsenceEleve ? Liste(absences) : "[]") + ",0,0)");
  EXPECT_EQ(D.Journal(), attendu);
}

// The fault this guards against: a refused detachment was dropped and the
// template deleted all the same. A service that raises or answers an error
// now stops the deletion and every detachment before it is undone.
TEST_F(SMS, UnDetachementRefuseArreteLaSuppressionEtDefaitLesAutres) {
  struct Cas {
    const char* Nom;
    bool Repond;  // the refusal answered as a result instead of raised
  };
  for (const Cas c : {Cas{"levée", false}, Cas{"répondue", true}}) {
    SCOPED_TRACE(c.Nom);
    const uint32_t modele = Modele(u"Absence " + DepuisUtf8(c.Nom));
    TypeAbsenceEleve absence{};
    absence.NumeroSMSType = modele;
    absence.PlaceDebut = c.Repond ? 50 : 60;
    const uint32_t a = LigneBrute(*Base().XiAbsenceEleve(), absence);
    const uint32_t sms = Envoyer(DepuisUtf8(c.Nom), Responsable(), 0, modele);
    // The lateness reasons' service refuses.
    D.Simuler(DescriptionServiceMotifRetard, [repond = c.Repond](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceMotifRetard, ASlot, u"ModifierSMSTypeTableau")) return;
      IPtr<IResultat> partiel;
      ResultatBase::CreerResultatModificationTableauPartielle(false, partiel);
      InterfaceComme<IEditionResultatOperationTableau>(partiel)->AjouterResultatElement(
          IPtr<IResultat>(new TResultatBaseModificationElementImpossible()), 1, true);
      if (!repond) partiel->Lever();
      *static_cast<IPtr<IResultat>*>(A[0]) = partiel;
    });
    const std::string avant = Etat();
    const int32_t appels = D.NombreAppels();

    EXPECT_THROW(Types->Supprimer(modele), EResultat);

    EXPECT_EQ(Etat(), avant);
    EXPECT_TRUE(XiTypes().ArticleExiste(modele));
    EXPECT_EQ(Lire(*Base().XiAbsenceEleve(), a).NumeroSMSType, modele);
    EXPECT_EQ(Lire(XiEnvoyes(), sms).NumeroSMSType, modele);
    // Absences (three kinds), absence reasons, lateness reasons: none after.
    EXPECT_EQ(D.NombreAppels() - appels, 5);
    EXPECT_EQ(D.Journal().back(), "IServiceMotifRetard.ModifierSMSTypeTableau([],0,0)");
  }
}

}  // namespace ServicesSMSTest
