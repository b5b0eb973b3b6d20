#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/Verifiable.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Hachage.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "http/tests/GestionPublicationEssai.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "link/GestionnaireTelechargementFichierExterne.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/TableInfosFichierATraiter.h"
#include "link/tests/FichiersExternesEssai.h"
#include "platform/Conversions.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace VlmNetBaseServeurHttpTest {

int gVerificateursVivants = 0;

class TVerificateurEssai : public TObjetInterfacable, public IVerifiable {
 public:
  explicit TVerificateurEssai(TypeOptionsVerification AOptions) : TObjetInterfacable(false), Options(AOptions) {
    ++gVerificateursVivants;
  }
  ~TVerificateurEssai() override { --gVerificateursVivants; }
  void ErreurDetectee(IOptionsVerification*, IErreur*) override {}
  bool GetVerificationActive() override { return false; }
  void SetVerificationActive(bool) override {}
  void Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) override { AErreur.reset(); }
  TypeOptionsVerification Options;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVerificateurEssai, IVerifiable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Stands in for the verification layer, the publication control, the
// published-files manager and the application, recording what it is asked.
class TApplicationEssai : public TObjetInterfacable,
                          public IFabriqueVerificateurBaseVlm,
                          public TGestionPublicationEssai,
                          public IGestionnaireFichiersPubliesServeurHttp,
                          public IApplicationServeurHttp {
 public:
  TApplicationEssai() : TObjetInterfacable(false) {
    for (const TGUID& guid : Guids())
      TSingletonDictionnaireExtensions::AjouterExtension(guid, IPtr<IInterface>(CommeInterface()));
  }
  ~TApplicationEssai() override {
    for (const TGUID& guid : Guids()) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
  }
  static std::vector<TGUID> Guids() {
    return {IFabriqueVerificateurBaseVlm::IID, IGestionPublicationServeurHttp::IID,
            IGestionnaireFichiersPubliesServeurHttp::IID, IApplicationServeurHttp::IID};
  }
  TObjetInterfacable* CreerVerificateur(TBaseXi* ABaseXi, TypeOptionsVerification AOptions) override {
    Appels.push_back(ABaseXi != nullptr ? "verificateur" : "verificateur sans base");
    return new TVerificateurEssai(AOptions);
  }
  void SetBaseXi(TBaseXi* ABaseXi) override { Appels.push_back(ABaseXi != nullptr ? "publiee" : "plus publiee"); }
  void DemarrerSynchronisation(TBaseXi* ABaseXi, TXiFichierExterne* ATable) override {
    Appels.push_back(ABaseXi != nullptr && ATable != nullptr ? "demarrer" : "demarrer sans base");
  }
  void StopperSynchronisation() override { Appels.push_back("stopper"); }
  bool AvecJournalApplication() override { return true; }
  void AjouterLigneJournalApplication(const Chaine& ALigne) override { Lignes.push_back(ALigne); }
  std::vector<std::string> Appels;
  std::vector<Chaine> Lignes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TApplicationEssai, IFabriqueVerificateurBaseVlm, IGestionPublicationServeurHttp,
                              IGestionnaireFichiersPubliesServeurHttp, IApplicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(VlmNetBaseServeurHttp, DeuxLecturesUnSeulVerificateur) {
  TApplicationEssai application;
  std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai();
  {
    TVlmNetBaseServeurHttp base(0, nullptr, nullptr, nullptr, nullptr, 0, baseXi.get());
    base.SurEvenementNetBase(&base, evt_FinLectureDonnees);
    IPtr<IVerifiable> premier = base.GetVerificateur();
    ASSERT_TRUE(premier);
    EXPECT_EQ(static_cast<TVerificateurEssai*>(premier.get())->Options, 1U << OV_AvecMessage);
    premier.reset();
    base.SurEvenementNetBase(&base, evt_FinLectureDonnees);
    EXPECT_EQ(gVerificateursVivants, 1);
    EXPECT_TRUE(base.GetVerificateur());
  }
  EXPECT_EQ(gVerificateursVivants, 0);
}

TEST(VlmNetBaseServeurHttp, EvenementsEtJournal) {
  TApplicationEssai application;
  std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai();
  auto base = std::make_unique<TVlmNetBaseServeurHttp>(0, nullptr, nullptr, nullptr, nullptr, 0, baseXi.get());
  for (TypeEvenementNetBase evenement :
       {evt_NomBaseChange, evt_ChargementBaseChange, evt_FinLectureParametresUtilisateurs})
    base->SurEvenementNetBase(base.get(), evenement);
  EXPECT_TRUE(application.Appels.empty());
  EXPECT_EQ(application.Lignes, (std::vector<Chaine>{u"TVlmNetBaseServeurHttp.SurEvenementNetBase (0)",
                                                     u"TVlmNetBaseServeurHttp.SurEvenementNetBase (1)",
                                                     u"TVlmNetBaseServeurHttp.SurEvenementNetBase (4)"}));

  base->SurEvenementNetBase(base.get(), evt_FinLectureBase);
  EXPECT_EQ(application.Appels, (std::vector<std::string>{"publiee"}));

  // The destruction of a base subscribed to its own events withdraws it from
  // publication.
  base->EvenementNetBase().Add(TEvenementNetBase(base.get(), &TVlmNetBaseServeurHttp::SurEvenementNetBase));
  base.reset();
  EXPECT_EQ(application.Appels, (std::vector<std::string>{"publiee", "plus publiee"}));
  EXPECT_EQ(application.Lignes.back(), u"TVlmNetBaseServeurHttp.SurEvenementNetBase (5)");
}

TEST(VlmNetBaseServeurHttp, ApresLectureLeCacheSuitLaTable) {
  for (const bool miroir : {false, true}) {
    TApplicationEssai application;
    std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai();
    TXiFichierExterne* table = baseXi->XiFichierExterne();
    table->SetInstanciateurConfiguration(new TInstanciateurConfigurationFichiersEssai(u"/inexistant", miroir));
    table->ReinitialiserConfiguration(u"/bases/publiee.vlm");
    TVlmNetBaseServeurHttp base(0, nullptr, nullptr, nullptr, nullptr, 0, baseXi.get());
    IPtr<IResultat> erreur;
    base.ApresLectureBase(nullptr, erreur);
    base.ApresLectureBase(nullptr, erreur);
    TGestionnaireCacheFichiersExternes* cache = base.GetGestionnaireCacheFichiersExternes();
    EXPECT_EQ(cache->TimerActif(), miroir);
    EXPECT_EQ(baseXi->Publisher()->NbAbonnements(table), 1) << miroir;
    EXPECT_EQ(application.Appels, (std::vector<std::string>{"demarrer", "demarrer"}));
    // The base answers the cache's interface.
    IPtr<IGestionnaireCacheFichiersExternes> interfaceCache =
        Supports<IGestionnaireCacheFichiersExternes>(base.CommeInterface());
    EXPECT_TRUE(interfaceCache);
    interfaceCache.reset();

    // A broadcast creation reaches the cache through the publisher.
    TypeFichierExterne fichier{};
    fichier.Ident = 4;
    fichier.Genre = 1;
    fichier.CheminRelatif = u"a.txt";
    const uint32_t numero = table->CreerArticle(fichier);
    baseXi->Publisher()->Notifier(table, cNotifApresCreation, nullptr, static_cast<int32_t>(numero));
    EXPECT_EQ(cache->GetFichiersATraiter()->NbArticles(), miroir ? 1u : 0u);

    base.LibererBase();
    EXPECT_EQ(application.Appels.back(), "stopper");
  }
}

// A copy read beside the published base (the main server's save order reads
// one at a free rank) neither takes over the published files nor empties
// them, nor the publication's base: its end of reading and its destruction
// leave the publication alone; the published base freed still loaded stops
// them.
TEST(VlmNetBaseServeurHttp, SeuleLaBasePublieeMeneLesFichiersPublies) {
  TApplicationEssai application;
  std::unique_ptr<TBaseXiTrvEssai> baseXiCopie = NouvelleBaseXiTrvEssai(3);
  {
    auto copie = std::make_unique<TVlmNetBaseServeurHttp>(3, nullptr, nullptr, nullptr, nullptr, 0, baseXiCopie.get());
    copie->EvenementNetBase().Add(TEvenementNetBase(copie.get(), &TVlmNetBaseServeurHttp::SurEvenementNetBase));
    IPtr<IResultat> erreur;
    copie->ApresLectureBase(nullptr, erreur);
    copie->SurEvenementNetBase(copie.get(), evt_FinLectureBase);
    copie->LibererBase();
    copie.reset();
  }
  EXPECT_EQ(application.Appels, std::vector<std::string>{});

  std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai();
  {
    TVlmNetBaseServeurHttp base(0, nullptr, nullptr, nullptr, nullptr, 0, baseXi.get());
    IPtr<IResultat> erreur;
    base.ApresLectureBase(nullptr, erreur);
    base.DebuterOperation(onb_Chargee);
  }
  EXPECT_EQ(application.Appels, (std::vector<std::string>{"demarrer", "stopper"}));
}

// Creates the HTTP server's base over a test base, its kind 1 mirrored.
class TInstanciateurBaseEssai : public TObjetInterfacable, public IInstanciateurBase {
 public:
  TInstanciateurBaseEssai() : TObjetInterfacable(true) {}
  void InstancierBase(int32_t ANumeroBase, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    std::unique_ptr<TBaseXiTrvEssai> baseXi = NouvelleBaseXiTrvEssai(ANumeroBase);
    baseXi->XiFichierExterne()->SetInstanciateurConfiguration(
        new TInstanciateurConfigurationFichiersEssai(u"/inexistant", true));
    baseXi->XiFichierExterne()->ReinitialiserConfiguration(u"/bases/publiee.vlm");
    ANetBase = new TVlmNetBaseServeurHttp(static_cast<uint32_t>(ANumeroBase), nullptr, nullptr, nullptr, nullptr, 0,
                                          baseXi.get());
    ABaseXi = baseXi.release();
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurBaseEssai, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(VlmNetBaseServeurHttp, ReponseDuServeurRemiseAuCacheDeLaBase) {
  constexpr int32_t rang = 5;
  TEnvoiOrdreEssai envoi;
  IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs());
  gestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(new TInterlocuteurEssai(&envoi)));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     IPtr<IInterface>(gestionnaire.get()));
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  auto* base = static_cast<TVlmNetBaseServeurHttp*>(
      liste->GetNetBase(rang, IPtr<IInstanciateurBase>(new TInstanciateurBaseEssai())));
  ASSERT_NE(base, nullptr);
  auto* baseXi = dynamic_cast<TBaseXiTrvEssai*>(liste->GetBaseXi(rang));
  ASSERT_NE(baseXi, nullptr);
  TXiFichierExterne* table = baseXi->XiFichierExterne();
  TGestionnaireCacheFichiersExternes* cache = base->GetGestionnaireCacheFichiersExternes();
  cache->Demarrer(u"/bases/publiee.vlm");
  TypeFichierExterne fichier{};
  fichier.Ident = 77;
  fichier.Genre = 1;
  fichier.CheminRelatif = u"a.txt";
  fichier.Taille = 2;
  fichier.Checksum = Hachage::MD5EnHexa(Hachage::MD5Chaine(u"ok"));
  const uint32_t numero = table->CreerArticle(fichier);
  const Chaine creation[] = {u"ApresCreation", UIntToStr(numero)};
  cache->SurModificationFichierExterne(nullptr, TOpenArray<Chaine>(creation, 2), nullptr);
  cache->TraiterTimer();
  TGestionnaireTelechargementFichierExterne* telechargement = cache->GetTelechargement();
  ASSERT_EQ(telechargement->GetEtat(), ET_EnAttente);
  ASSERT_FALSE(envoi.Ordres.empty());
  EXPECT_EQ(envoi.Ordres.back().RangBase, static_cast<uint32_t>(rang));
  EXPECT_EQ(telechargement->GetNumeroFichierExterne(), numero);

  TOrdreTelechargementFichierExterne reponse;
  reponse.RangBase = rang;
  reponse.NumeroFichierExterne = 77;
  reponse.GuidSession = telechargement->GetGuidSession();
  reponse.Donnees->Write("ok", 2);
  IPtr<IResultat> resultat;
  reponse.TraiterReponse(resultat);
  EXPECT_EQ(telechargement->GetEtat(), ET_Termine);

  // A reply for a rank that holds no base is nobody's: the link journals
  // the error.
  reponse.RangBase = rang + 1;
  EXPECT_THROW(reponse.TraiterReponse(resultat), Exception);

  liste->FreeNetBase(rang);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

}  // namespace VlmNetBaseServeurHttpTest
