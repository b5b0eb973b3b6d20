#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/Hachage.h"
#include "foundation/Repertoire.h"
#include "http/GestionnaireCacheFichiersExternes.h"
#include "link/GestionnaireTelechargementFichierExterne.h"
#include "link/ImplConfigurationFichierExterne.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/TableInfosFichierATraiter.h"
#include "link/tests/FichiersExternesEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace GestionnaireCacheFichiersExternesTest {

class TServiceEssai : public TServiceFichierExterneNeutreEssai {
 public:
  TServiceEssai() : TServiceFichierExterneNeutreEssai(false) {}
  void CreerEnregistrement(const Chaine&, uint32_t, int64_t, const Chaine&, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void SupprimerFichiersObsoletes() override {}
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  void ModifierFichier(uint32_t ANumero, TFluxSerialisable* AStream, bool APhysique) override {
    if (Echec) throw Exception(u"disque plein");
    Appels.push_back("M" + std::to_string(ANumero) + ":" + std::to_string(AStream->GetSize()) + ":" +
                     (APhysique ? "1" : "0"));
  }
  bool RenommerFichierPhysique(const Chaine& AAncien, const Chaine& ANouveau, uint32_t AGenre) override {
    Appels.push_back("R" + VersUtf8(AAncien) + ">" + VersUtf8(ANouveau) + ":" + std::to_string(AGenre));
    return true;
  }
  bool SupprimerFichierPhysique(uint32_t ANumero) override {
    Appels.push_back("S" + std::to_string(ANumero));
    return true;
  }
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEssai, IServiceFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The recorded application; its link to the main server is busy when told.
class TApplicationEssai : public TApplicationCommuneMorvane {
 public:
  bool EstOccupe(int32_t AGenre) override { return Occupe && AGenre == 2; }
  bool Occupe = false;
};

void EcrireFichier(const Chaine& AChemin, const std::string& AContenu) {
  TFileStream fichier(AChemin, TFileStream::fmCreate);
  fichier.Write(AContenu.data(), static_cast<int32_t>(AContenu.size()));
}

// A test base whose kind 1 lies in a fresh temporary folder, with the file
// service, the sending of orders and the main server's interlocutor.
class Contexte {
 public:
  explicit Contexte(bool AMiroir) : Base(NouvelleBaseXiTrvEssai()) {
    Racine = TPath::Make(TPath::RepertoireTemporaire(), u"cache-" + GUIDToString(NouveauGUID()));
    TDirectory::CreateDirectory(TPath::Make(Racine, u"Docs"));
    Table()->SetInstanciateurConfiguration(new TInstanciateurConfigurationFichiersEssai(Racine, AMiroir));
    Table()->ReinitialiserConfiguration(u"/bases/publiee.vlm");
    Services.RecenserProxy(IServiceFichierExterne::IID, static_cast<IServiceFichierExterne*>(&Service));
    Base->SetServices(&Services);
    IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs());
    gestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(new TInterlocuteurEssai(&Envoi)));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(gestionnaire.get()));
    TInstanceApplicationMorvane::Enregistrer(Application);
  }
  ~Contexte() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TInstanceApplicationMorvane::Finaliser();
    Base->SetServices(nullptr);
    TDirectory::Delete(Racine, true);
  }
  TXiFichierExterne* Table() const { return Base->XiFichierExterne(); }
  // A row of kind 1 for AContenu, written on disk when APresent.
  uint32_t AjouterFichier(uint32_t AIdent, const Chaine& ANom, const std::string& AContenu, bool APresent) {
    TypeFichierExterne fichier{};
    fichier.Ident = AIdent;
    fichier.Genre = 1;
    fichier.CheminRelatif = ANom;
    fichier.Taille = static_cast<int64_t>(AContenu.size());
    fichier.Checksum = Hachage::MD5EnHexa(Hachage::MD5Buffer(AContenu.data(), AContenu.size()));
    const uint32_t numero = Table()->CreerArticle(fichier);
    if (APresent) EcrireFichier(Table()->GetCheminComplet(numero), AContenu);
    return numero;
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  Chaine Racine;
  TServiceEssai Service;
  TListeProxiesServicesInvocables Services;
  TEnvoiOrdreEssai Envoi;
  // Freed when the recorded application is finalised.
  TApplicationEssai* Application = new TApplicationEssai();
};

bool DansLaFile(TGestionnaireCacheFichiersExternes& ACache, uint32_t ANumero, TypeInfosFichierATraiter& AInfos) {
  uint32_t article = 0;
  return ACache.GetFichiersATraiter()->Chercher(ANumero, article, AInfos);
}

void Diffuser(TGestionnaireCacheFichiersExternes& ACache, const Chaine& AOperation, uint32_t ANumero,
              void* AData = nullptr) {
  const Chaine suffixe[] = {AOperation, UIntToStr(ANumero)};
  ACache.SurModificationFichierExterne(nullptr, TOpenArray<Chaine>(suffixe, 2), AData);
}

TEST(GestionnaireCacheFichiersExternes, SansGenreASynchroniser) {
  Contexte contexte(false);
  const uint32_t numero = contexte.AjouterFichier(1, u"a.txt", "abc", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  EXPECT_FALSE(cache.EstActif());
  EXPECT_FALSE(cache.TimerActif());
  EXPECT_EQ(cache.GetFichiersATraiter()->NbArticles(), 0u);
  // Without the registry value there is no journal.
  EXPECT_FALSE(cache.JournalActif());
  EXPECT_EQ(cache.GetJournal(), nullptr);

  Diffuser(cache, u"ApresCreation", numero);
  Diffuser(cache, u"AvantSuppression", numero);
  EXPECT_EQ(cache.GetFichiersATraiter()->NbArticles(), 0u);
  EXPECT_TRUE(contexte.Service.Appels.empty());
}

TEST(GestionnaireCacheFichiersExternes, AnalyseEtTelechargementComplet) {
  Contexte contexte(true);
  const uint32_t present = contexte.AjouterFichier(1, u"present.txt", "contenu", true);
  const uint32_t absent = contexte.AjouterFichier(2, u"absent.txt", "0123456789", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  EXPECT_TRUE(cache.EstActif());
  EXPECT_TRUE(cache.TimerActif());
  EXPECT_EQ(cache.GetFichiersATraiter()->NbArticles(), 2u);

  cache.TraiterTimer();
  TypeInfosFichierATraiter infos{};
  EXPECT_FALSE(DansLaFile(cache, present, infos));
  ASSERT_TRUE(DansLaFile(cache, absent, infos));
  EXPECT_EQ(infos.FEtat, EFX_ATransferer);
  EXPECT_EQ(contexte.Service.Appels, (std::vector<std::string>{"S" + std::to_string(absent)}));
  EXPECT_TRUE(contexte.Envoi.Ordres.empty());

  cache.TraiterTimer();
  TGestionnaireTelechargementFichierExterne* telechargement = cache.GetTelechargement();
  ASSERT_EQ(contexte.Envoi.Numeros(), (std::vector<uint32_t>{2}));
  EXPECT_EQ(telechargement->GetEtat(), ET_EnAttente);

  // A reply of another session is ignored.
  TFluxSerialisable bout;
  bout.Write("0123456789", 10);
  cache.ArriveeFlux(2, u"{autre}", CRFEX_OK, &bout);
  EXPECT_EQ(telechargement->GetEtat(), ET_EnAttente);

  cache.ArriveeFlux(2, telechargement->GetGuidSession(), CRFEX_OK, &bout);
  EXPECT_EQ(telechargement->GetEtat(), ET_Termine);
  cache.TraiterTimer();
  EXPECT_EQ(contexte.Service.Appels.back(), "M" + std::to_string(absent) + ":10:1");
  EXPECT_FALSE(DansLaFile(cache, absent, infos));
  EXPECT_EQ(telechargement->GetEtat(), ET_Aucun);
}

struct CasErreur {
  TypeCompteRenduActionFichierExterne CompteRendu;
  bool Fatale;
};

TEST(GestionnaireCacheFichiersExternes, ErreursFatalesEtNonFatales) {
  const CasErreur cas[] = {{CRFEX_FichierInexistant, true},
                           {CRFEX_FichierDesynchroniseBase, true},
                           {CRFEX_FichierVerrouille, false},
                           {CRFEX_ErreurIndetermine, false}};
  for (const CasErreur& c : cas) {
    Contexte contexte(true);
    const uint32_t numero = contexte.AjouterFichier(7, u"a.txt", "abc", false);
    TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
    cache.Demarrer(u"/bases/publiee.vlm");
    cache.TraiterTimer();
    cache.TraiterTimer();
    TGestionnaireTelechargementFichierExterne* telechargement = cache.GetTelechargement();
    ASSERT_EQ(telechargement->GetEtat(), ET_EnAttente);
    cache.ArriveeFlux(7, telechargement->GetGuidSession(), c.CompteRendu, nullptr);
    EXPECT_EQ(telechargement->GetEtat(), ET_Aucun) << c.CompteRendu;
    TypeInfosFichierATraiter infos{};
    EXPECT_EQ(DansLaFile(cache, numero, infos), !c.Fatale) << c.CompteRendu;
    if (!c.Fatale) {
      EXPECT_EQ(infos.FNombreErreur, 1u);
    }
  }
}

TEST(GestionnaireCacheFichiersExternes, EcritureEnEchecEstUneErreurNonFatale) {
  Contexte contexte(true);
  const uint32_t numero = contexte.AjouterFichier(3, u"a.txt", "abc", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  cache.TraiterTimer();
  cache.TraiterTimer();
  TFluxSerialisable bout;
  bout.Write("abc", 3);
  cache.ArriveeFlux(3, cache.GetTelechargement()->GetGuidSession(), CRFEX_OK, &bout);
  contexte.Service.Echec = true;
  cache.TraiterTimer();
  TypeInfosFichierATraiter infos{};
  ASSERT_TRUE(DansLaFile(cache, numero, infos));
  EXPECT_EQ(infos.FNombreErreur, 1u);
  EXPECT_EQ(cache.GetTelechargement()->GetEtat(), ET_Aucun);
}

TEST(GestionnaireCacheFichiersExternes, LienOccupeRienNeSeFait) {
  Contexte contexte(true);
  const uint32_t numero = contexte.AjouterFichier(3, u"a.txt", "abc", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  contexte.Application->Occupe = true;
  cache.TraiterTimer();
  TypeInfosFichierATraiter infos{};
  ASSERT_TRUE(DansLaFile(cache, numero, infos));
  EXPECT_EQ(infos.FEtat, EFX_AAnalyser);
  EXPECT_TRUE(contexte.Service.Appels.empty());
}

TEST(GestionnaireCacheFichiersExternes, Diffusions) {
  Contexte contexte(true);
  const uint32_t present = contexte.AjouterFichier(1, u"present.txt", "contenu", true);
  const uint32_t absent = contexte.AjouterFichier(2, u"absent.txt", "xyz", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  TypeInfosFichierATraiter infos{};

  // Renaming a file absent from disk does nothing; a present one is moved.
  TypeFichierExterne renomme{};
  contexte.Table()->LireArticle(absent, renomme);
  renomme.CheminRelatif = u"autre.txt";
  Diffuser(cache, u"AvantModification", absent, &renomme);
  EXPECT_TRUE(contexte.Service.Appels.empty());
  contexte.Table()->LireArticle(present, renomme);
  renomme.CheminRelatif = u"nouveau.txt";
  Diffuser(cache, u"AvantModification", present, &renomme);
  EXPECT_EQ(contexte.Service.Appels, (std::vector<std::string>{"Rpresent.txt>nouveau.txt:1"}));

  // A new content: to fetch, the stale copy deleted.
  TypeFichierExterne modifie{};
  contexte.Table()->LireArticle(present, modifie);
  modifie.Taille = 99;
  modifie.Checksum = u"00112233445566778899AABBCCDDEEFF";
  Diffuser(cache, u"AvantModification", present, &modifie);
  ASSERT_TRUE(DansLaFile(cache, present, infos));
  EXPECT_EQ(infos.FEtat, EFX_ATransferer);
  EXPECT_EQ(contexte.Service.Appels.back(), "S" + std::to_string(present));

  // Deletion: the row goes and the copy with it.
  Diffuser(cache, u"AvantSuppression", absent);
  EXPECT_FALSE(DansLaFile(cache, absent, infos));
  EXPECT_EQ(contexte.Service.Appels.back(), "S" + std::to_string(absent));

  // Creation: to fetch.
  const uint32_t cree = contexte.AjouterFichier(9, u"cree.txt", "c", false);
  Diffuser(cache, u"ApresCreation", cree);
  ASSERT_TRUE(DansLaFile(cache, cree, infos));
  EXPECT_EQ(infos.FEtat, EFX_ATransferer);
}

TEST(GestionnaireCacheFichiersExternes, ChangerPrioriteParLInterface) {
  Contexte contexte(true);
  const uint32_t numero = contexte.AjouterFichier(1, u"a.txt", "abc", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  IPtr<IGestionnaireCacheFichiersExternes> interfaceCache(&cache);
  interfaceCache->ChangerPriorite(numero, 8);
  TypeInfosFichierATraiter infos{};
  ASSERT_TRUE(DansLaFile(cache, numero, infos));
  EXPECT_EQ(infos.FPriorite, 8u);
  EXPECT_FALSE(interfaceCache->JournalActif());
}

TEST(GestionnaireCacheFichiersExternes, AttenteTropLongueEtRedemarrage) {
  Contexte contexte(true);
  const uint32_t numero = contexte.AjouterFichier(5, u"a.txt", "abc", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  FixerHorloge(46000.0);
  cache.TraiterTimer();
  cache.TraiterTimer();
  ASSERT_EQ(cache.GetTelechargement()->GetEtat(), ET_EnAttente);
  FixerHorloge(46000.0 + 61.0 / 86400.0);
  cache.TraiterTimer();
  LibererHorloge();
  EXPECT_EQ(cache.GetTelechargement()->GetEtat(), ET_Aucun);
  TypeInfosFichierATraiter infos{};
  ASSERT_TRUE(DansLaFile(cache, numero, infos));
  EXPECT_EQ(infos.FNombreErreur, 1u);

  // A restart keeps the rows already there and forgets the downloader.
  cache.Demarrer(u"/bases/publiee.vlm");
  EXPECT_NE(cache.GetTelechargement(), nullptr);
  EXPECT_EQ(cache.GetFichiersATraiter()->NbArticles(), 1u);
  ASSERT_TRUE(DansLaFile(cache, numero, infos));
  EXPECT_EQ(infos.FEtat, EFX_ATransferer);
}

TEST(GestionnaireCacheFichiersExternes, FichierDisparuDeLaTableQuitteLaFile) {
  Contexte contexte(true);
  const uint32_t numero = contexte.AjouterFichier(5, u"a.txt", "abc", false);
  TGestionnaireCacheFichiersExternes cache(contexte.Base.get());
  cache.Demarrer(u"/bases/publiee.vlm");
  // A row to fetch whose file has no row in the table is dropped instead of
  // holding up the queue at every tick.
  cache.GetFichiersATraiter()->Ajouter(numero + 100, EFX_ATransferer);
  cache.GetFichiersATraiter()->ChangerPriorite(numero + 100, 9);
  cache.TraiterTimer();
  TypeInfosFichierATraiter infos{};
  EXPECT_FALSE(DansLaFile(cache, numero + 100, infos));
  EXPECT_TRUE(contexte.Envoi.Ordres.empty());
  cache.TraiterTimer();
  EXPECT_EQ(contexte.Envoi.Numeros(), (std::vector<uint32_t>{5}));
}

struct CasNiveau {
  const char16_t* Valeur;
  int32_t Analyse, TacheDeFond;
};

TEST(GestionnaireCacheFichiersExternes, NiveauxDuJournalLusDuRegistre) {
  const CasNiveau cas[] = {
      {u"", 0, 0},
      {u"Analyse=2,TacheDeFond=1", 2, 1},
      {u"TacheDeFond=3", 0, 3},
      {u" analyse = 1 ,Autre=9", 1, 0},
      {u"Analyse=deux,TacheDeFond=", 0, 0},
      {u"Analyse", 0, 0},
  };
  for (const CasNiveau& c : cas) {
    EXPECT_EQ(TGestionnaireCacheFichiersExternes::NiveauCategorieJournal(c.Valeur, u"Analyse"), c.Analyse)
        << VersUtf8(c.Valeur);
    EXPECT_EQ(TGestionnaireCacheFichiersExternes::NiveauCategorieJournal(c.Valeur, u"TacheDeFond"), c.TacheDeFond)
        << VersUtf8(c.Valeur);
  }
}

}  // namespace GestionnaireCacheFichiersExternesTest
