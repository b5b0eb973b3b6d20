#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/VlmFormattersViraMel.h"
#include "foundation/DictionnaireExtensions.h"
#include "domain/FabriquesBaseServeurHttp.h"
#include "http/InstanciateurBaseServeurHttp.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "link/I_GestionCacheNetBase.h"
#include "link/tests/FichiersExternesEssai.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_IntegriteDiscipline.h"
#include "services/interfaces/ServiceTrv_IntegriteEtablissement.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/Interlocuteur.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace InstanciateurBaseServeurHttpTest {

namespace {

const TGUID cIID_ServiceOrdinaire = "{60D7E8B6-DFEF-4445-A555-2C7A10F88E82}"_guid;

class ObjetEssai : public TObjetInterfacable {
 public:
  ObjetEssai() : TObjetInterfacable(true) {}
};

// A request manager the fake web layer creates; it counts its instances.
class GestionnaireRequetesEssai : public TObject {
 public:
  GestionnaireRequetesEssai() { ++FVivants; }
  ~GestionnaireRequetesEssai() override { --FVivants; }
  static inline int32_t FVivants = 0;
};

// The later layers' factories and the base cache, all in one stand-in.
class FabriquesEssai : public TObjetInterfacable,
                       public IFabriqueGestionnaireRequetesHttp,
                       public IFabriqueProxiesServeurHttp,
                       public IFabriqueServicesLocaux,
                       public IGestionCacheNetBase {
 public:
  FabriquesEssai() : TObjetInterfacable(true) {}
  TObject* CreerGestionnaireRequetesHttp(TBaseXi* ABaseXi) override {
    FBasesRequetes.push_back(ABaseXi);
    return new GestionnaireRequetesEssai();
  }
  TListeProxiesServicesInvocables* CreerProxiesServicesDistants(IInterlocuteur* AInterlocuteur, TNetBase*,
                                                                TBaseXiVlm*) override {
    FInterlocuteurDistants = AInterlocuteur;
    auto* liste = new TListeProxiesServicesInvocables();
    liste->RecenserProxy(IServiceIntegriteEtablissement::IID, FDistantEtablissement.get());
    liste->RecenserProxy(cIID_ServiceOrdinaire, FDistantOrdinaire.get());
    return liste;
  }
  TListeProxiesServicesInvocables* CreerProxiesServicesLocaux(TBaseXiVlm*, TNetBase*) override {
    ++FNombreLocaux;
    auto* liste = new TListeProxiesServicesInvocables();
    liste->RecenserProxy(IServiceIntegriteEtablissement::IID, FLocalEtablissement.get());
    liste->RecenserProxy(IServiceIntegriteDiscipline::IID, FLocalDiscipline.get());
    liste->RecenserProxy(cIID_ServiceOrdinaire, FLocalOrdinaire.get());
    return liste;
  }
  void SurveillerBase(TNetBase* ANetBase) override { FBasesSurveillees.push_back(ANetBase); }
  // The cache's other operations are not the instanciator's concern.
  bool RecupererEmpreintes(const Chaine&, std::vector<uint8_t>&, std::unique_ptr<TSqueletteNetFichier>&,
                           std::unique_ptr<TBinaryFormatter>&) override {
    return false;
  }
  void ReconstituerFlux(const std::vector<uint8_t>&, TBinaryFormatter*, const TSqueletteNetFichier&,
                        std::vector<uint8_t>& AComplet) override {
    AComplet.clear();
  }
  void EcrireCache(TNetBase*, IProgression*) override {}
  void NomFichierCache(TNetBase*, Chaine& AChemin) override { AChemin.clear(); }

  IPtr<IInterface> FDistantEtablissement{new ObjetEssai()};
  IPtr<IInterface> FDistantOrdinaire{new ObjetEssai()};
  IPtr<IInterface> FLocalEtablissement{new ObjetEssai()};
  IPtr<IInterface> FLocalDiscipline{new ObjetEssai()};
  IPtr<IInterface> FLocalOrdinaire{new ObjetEssai()};
  std::vector<TBaseXi*> FBasesRequetes;
  std::vector<TNetBase*> FBasesSurveillees;
  IInterlocuteur* FInterlocuteurDistants = nullptr;
  int32_t FNombreLocaux = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<FabriquesEssai, IFabriqueGestionnaireRequetesHttp, IFabriqueProxiesServeurHttp,
                              IFabriqueServicesLocaux, IGestionCacheNetBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

const TGUID cFabriques[] = {IFabriqueGestionnaireRequetesHttp::IID, IFabriqueProxiesServeurHttp::IID,
                            IFabriqueServicesLocaux::IID, IGestionCacheNetBase::IID};

// Registers the stand-ins (and, when asked, an interlocutor of kind 1) for
// the time of a test.
class ServeurEssai : public ::testing::Test {
 protected:
  void Enregistrer(bool AAvecInterlocuteur) {
    FFabriques = new FabriquesEssai();
    const IPtr<IInterface> fabriques(&static_cast<IFabriqueServicesLocaux&>(*FFabriques));
    for (const TGUID& guid : cFabriques) TSingletonDictionnaireExtensions::AjouterExtension(guid, fabriques);
    auto* gestionnaire = new TGestionnaireInterlocuteurs();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(gestionnaire));
    if (AAvecInterlocuteur) {
      FInterlocuteur = new TInterlocuteurEssai();
      gestionnaire->AjouterInterlocuteur({1, 2}, IPtr<IInterlocuteur>(FInterlocuteur));
    }
  }
  void TearDown() override {
    for (const TGUID& guid : cFabriques) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }

  // The couple of a base number, freed with the test.
  struct Couple {
    std::unique_ptr<TBaseXi> BaseXi;
    std::unique_ptr<TNetBase> NetBase;
  };
  Couple Instancier(TInstanciateurBaseServeurHttp& AInstanciateur, int32_t ANumero) {
    TBaseXi* baseXi = nullptr;
    TNetBase* netBase = nullptr;
    AInstanciateur.InstancierBase(ANumero, baseXi, netBase);
    Couple couple;
    couple.BaseXi.reset(baseXi);
    couple.NetBase.reset(netBase);
    return couple;
  }

  FabriquesEssai* FFabriques = nullptr;
  TInterlocuteurEssai* FInterlocuteur = nullptr;
};

}  // namespace

TEST_F(ServeurEssai, InstancierBaseCreeEtRaccordeLeCouple) {
  Enregistrer(true);
  IPtr<TInstanciateurBaseServeurHttp> instanciateur(new TInstanciateurBaseServeurHttp());
  {
    Couple couple = Instancier(*instanciateur, 3);
    ASSERT_NE(dynamic_cast<TBaseXiVlm*>(couple.BaseXi.get()), nullptr);
    auto* netBase = dynamic_cast<TVlmNetBaseServeurHttp*>(couple.NetBase.get());
    ASSERT_NE(netBase, nullptr);
    EXPECT_EQ(netBase->GetNumeroBase(), 3u);
    EXPECT_EQ(netBase->GetBaseXi(), couple.BaseXi.get());
    // The web request manager hangs on the base object, which owns it.
    EXPECT_EQ(FFabriques->FBasesRequetes, std::vector<TBaseXi*>{couple.BaseXi.get()});
    EXPECT_NE(dynamic_cast<GestionnaireRequetesEssai*>(
                  couple.BaseXi->GetObjetAttache(GestionnaireRequetesEssai::StaticClass())),
              nullptr);
    EXPECT_EQ(GestionnaireRequetesEssai::FVivants, 1);
    EXPECT_EQ(FFabriques->FBasesSurveillees, std::vector<TNetBase*>{netBase});
    // The external-file table gets the server's configuration.
    auto* fichiers = dynamic_cast<TXiFichierExterne*>(couple.BaseXi->GetTable(TXiFichierExterne::StaticClass()));
    ASSERT_NE(fichiers, nullptr);
    EXPECT_NE(dynamic_cast<TConfigurationFichierExterneServeurHttp*>(fichiers->GetConfiguration()), nullptr);
  }
  EXPECT_EQ(GestionnaireRequetesEssai::FVivants, 0);
}

TEST_F(ServeurEssai, InstancierBaseSansCoucheEnregistree) {
  IPtr<TInstanciateurBaseServeurHttp> instanciateur(new TInstanciateurBaseServeurHttp());
  Couple couple = Instancier(*instanciateur, 0);
  EXPECT_NE(dynamic_cast<TVlmNetBaseServeurHttp*>(couple.NetBase.get()), nullptr);
  EXPECT_EQ(couple.BaseXi->GetObjetAttache(GestionnaireRequetesEssai::StaticClass()), nullptr);
  IPtr<IInterlocuteur> interlocuteur;
  instanciateur->GetInterlocuteurBase(interlocuteur);
  EXPECT_FALSE(interlocuteur);
}

TEST_F(ServeurEssai, ApresLecturePublieEtDonneLesServicesIntegriteLocaux) {
  Enregistrer(true);
  IPtr<TInstanciateurBaseServeurHttp> instanciateur(new TInstanciateurBaseServeurHttp());
  Couple couple = Instancier(*instanciateur, 0);
  instanciateur->ApresLectureBase(couple.NetBase.get());
  EXPECT_EQ(instanciateur->GetBasePubliee(), couple.NetBase.get());
  EXPECT_EQ(FFabriques->FInterlocuteurDistants, FInterlocuteur);

  // The base uses the remote set, where the two integrity services are the
  // local ones and every other service stays remote.
  TListeProxiesServicesInvocables* services = couple.NetBase->GetProxies();
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->GetProxy(IServiceIntegriteEtablissement::IID).get(), FFabriques->FLocalEtablissement.get());
  EXPECT_EQ(services->GetProxy(IServiceIntegriteDiscipline::IID).get(), FFabriques->FLocalDiscipline.get());
  EXPECT_EQ(services->GetProxy(cIID_ServiceOrdinaire).get(), FFabriques->FDistantOrdinaire.get());
}

TEST_F(ServeurEssai, SecondeBasePublieeRefuseeAvantLesServices) {
  Enregistrer(true);
  IPtr<TInstanciateurBaseServeurHttp> instanciateur(new TInstanciateurBaseServeurHttp());
  Couple premiere = Instancier(*instanciateur, 0);
  Couple seconde = Instancier(*instanciateur, 0);
  instanciateur->ApresLectureBase(premiere.NetBase.get());
  ASSERT_EQ(FFabriques->FNombreLocaux, 1);
  try {
    instanciateur->ApresLectureBase(seconde.NetBase.get());
    FAIL() << "two published bases";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Impossible de publier deux bases");
  }
  EXPECT_EQ(FFabriques->FNombreLocaux, 1);
  // A base of another number is not published but gets its services.
  Couple autre = Instancier(*instanciateur, 2);
  instanciateur->ApresLectureBase(autre.NetBase.get());
  EXPECT_EQ(instanciateur->GetBasePubliee(), premiere.NetBase.get());
  EXPECT_EQ(FFabriques->FNombreLocaux, 2);
}

// The published base's unloading is told to the main server; a copy read
// beside it at another rank (the save order's read-back copy) and unloaded
// is not, the published base being still loaded.
TEST_F(ServeurEssai, DechargementSignaleAuServeurPrincipal) {
  Enregistrer(true);
  IPtr<TInstanciateurBaseServeurHttp> instanciateur(new TInstanciateurBaseServeurHttp());
  Couple copie = Instancier(*instanciateur, 2);
  instanciateur->SurDechargementBase(copie.NetBase.get());
  EXPECT_EQ(FInterlocuteur->FOrdresAsynchrones, std::vector<Chaine>{});
  Couple couple = Instancier(*instanciateur, 0);
  instanciateur->SurDechargementBase(couple.NetBase.get());
  // The command goes to the main server's interlocutor, without waiting.
  EXPECT_EQ(FInterlocuteur->FOrdresAsynchrones, (std::vector<Chaine>{u"TCommandeSignalerDechargementBase"}));
}

TEST_F(ServeurEssai, SansInterlocuteurNiServicesDistantsNiSignal) {
  Enregistrer(false);
  IPtr<TInstanciateurBaseServeurHttp> instanciateur(new TInstanciateurBaseServeurHttp());
  Couple couple = Instancier(*instanciateur, 0);
  instanciateur->ApresLectureBase(couple.NetBase.get());
  // Nothing to tell without the main server's interlocutor: no failure.
  instanciateur->SurDechargementBase(couple.NetBase.get());
  EXPECT_EQ(FFabriques->FInterlocuteurDistants, nullptr);
  // The local services alone answer.
  TListeProxiesServicesInvocables* services = couple.NetBase->GetProxies();
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->GetProxy(cIID_ServiceOrdinaire).get(), FFabriques->FLocalOrdinaire.get());
}

TEST_F(ServeurEssai, RegistreDesFormatsDuProduit) {
  IPtr<TInstanciateurBaseServeurHttp> instanciateur(new TInstanciateurBaseServeurHttp());
  IPtr<IListeNetFormatterClass> liste;
  instanciateur->GetListeFormatterClass(liste);
  EXPECT_NE(dynamic_cast<TListeNetFormatterClassViraMel*>(liste.get()), nullptr);
}

}  // namespace InstanciateurBaseServeurHttpTest
