#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "link/ConfigurationFichierExterneServeurHttp.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace ConfigurationFichierExterneServeurHttpTest {

class TPersistanceEssai : public TObjetInterfacable, public IPersistanceParametresApplicatif {
 public:
  explicit TPersistanceEssai(const Chaine& AXml) : TObjetInterfacable(false) {
    FDocument = TDocumentXml::Creer();
    FDocument.ChargerXml(AXml);
  }
  bool Enregistrer() override { return true; }
  void Charger() override {}
  void Racine(IDOMElement& AElement) override { AElement = FDocument.ElementDocument(); }
  bool LireNoeud(const Chaine&, IDOMElement&, int32_t&, bool&) override { return false; }
  void NoeudAEcrire(const Chaine&, int32_t, IDOMElement&, bool) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersistanceEssai, IPersistanceParametresApplicatif>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TDocumentXml FDocument;
};

class TRepertoiresEssai : public TObjetInterfacable, public IConfigurationRepertoiresFichiersExternes {
 public:
  TRepertoiresEssai() : TObjetInterfacable(false) {}
  Chaine GetRepertoire(const Chaine& ACle) override {
    if (ACle == u"DOCUMENTJOINT") return u"/srv/docs";
    if (ACle == u"COURRIERARCHIVES") return u"/srv/archives";
    return Chaine();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRepertoiresEssai, IConfigurationRepertoiresFichiersExternes>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

IPtr<IConfigurationFichierExterne> Configuration(TBaseXi* ABase) {
  IPtr<IInstanciateurConfigurationFichierExterne> instanciateur(
      new TInstanciateurConfigurationFichierExterneServeurHttp(ABase));
  IPtr<IConfigurationFichierExterne> configuration = instanciateur->CreerConfiguration();
  configuration->Configurer(u"/bases/a.vlm");
  return configuration;
}

TEST(ConfigurationFichierExterneServeurHttp, GenresSansRepertoireConfigure) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  base->ParametresPropriete()->SetIdentificateur(42);
  IPtr<IConfigurationFichierExterne> configuration = Configuration(base.get());
  const Chaine programme = DisqueVolumeInformations::RepertoireApplication();

  std::vector<uint32_t> genres;
  for (const auto& [genre, infos] : configuration->GetInfosGenres()) genres.push_back(genre);
  EXPECT_EQ(genres, (std::vector<uint32_t>{1, 2, 3, 6, 7, 8}));

  struct Cas {
    uint32_t Genre;
    Chaine Racine, Sous, Originaux;
    bool Publie, Miroir;
  };
  const Chaine wwwroot = TPath::Make(programme, u"wwwroot");
  const Cas cas[] = {
      {1, wwwroot, u"DocJoint\\42", u"", true, true},
      {2, programme, u"Courrier\\", TPath::Make(programme, u"Originaux\\"), false, false},
      {3, programme, u"Archive\\42", u"", false, false},
      {6, wwwroot, u"InternetCategorie\\42", u"", true, true},
      {7, wwwroot, u"DocJointEtablissement\\42", u"", true, true},
      {8, programme, u"Rapports import", u"", false, false},
  };
  for (const Cas& c : cas) {
    TInfosGenreFichierExterne* infos = configuration->GetInfosGenre(c.Genre);
    ASSERT_NE(infos, nullptr) << c.Genre;
    EXPECT_EQ(infos->FRepertoireRacinePrincipal, c.Racine) << c.Genre;
    EXPECT_EQ(infos->FSousRepertoireGenre, c.Sous) << c.Genre;
    EXPECT_EQ(infos->FSousRepertoireOriginaux, c.Originaux) << c.Genre;
    EXPECT_EQ(infos->FOptions.Contient(OGFEX_APublier), c.Publie) << c.Genre;
    EXPECT_EQ(infos->FOptions.Contient(OGFEX_ASynchroniser), c.Miroir) << c.Genre;
    EXPECT_EQ(infos->FOptions.Contient(OGFEX_SuppressionFichiersObsoletes), c.Miroir) << c.Genre;
  }
  EXPECT_EQ(configuration->GetInfosGenre(4), nullptr);
}

TEST(ConfigurationFichierExterneServeurHttp, RepertoireDuFichierDeParametres) {
  TPersistanceEssai persistance(
      u"<PARAMETRES><FICHIERSEXTERNES><DOCUMENTJOINT>/srv/www/docs</DOCUMENTJOINT></FICHIERSEXTERNES></PARAMETRES>");
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                     IPtr<IInterface>(persistance.CommeInterface()));
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  IPtr<IConfigurationFichierExterne> configuration = Configuration(base.get());
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);

  TInfosGenreFichierExterne* infos = configuration->GetInfosGenre(1);
  ASSERT_NE(infos, nullptr);
  EXPECT_EQ(infos->FRepertoireRacinePrincipal, u"/srv/www/docs");
  EXPECT_TRUE(infos->FOptions.Contient(OGFEX_APublier));
  EXPECT_FALSE(infos->FOptions.Contient(OGFEX_ASynchroniser));
  EXPECT_FALSE(infos->FOptions.Contient(OGFEX_SuppressionFichiersObsoletes));
  // The other kinds keep the default folder.
  EXPECT_TRUE(configuration->GetInfosGenre(6)->FOptions.Contient(OGFEX_ASynchroniser));
}

TEST(ConfigurationFichierExterneServeurHttp, RepertoiresConfiguresDuProduit) {
  TRepertoiresEssai repertoires;
  TSingletonDictionnaireExtensions::AjouterExtension(IConfigurationRepertoiresFichiersExternes::IID,
                                                     IPtr<IInterface>(repertoires.CommeInterface()));
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  IPtr<IInstanciateurConfigurationFichierExterne> instanciateur(
      new TInstanciateurConfigurationFichierExterneVlm(base.get()));
  IPtr<IConfigurationFichierExterne> configuration = instanciateur->CreerConfiguration();
  configuration->Configurer(u"/bases/a.vlm");
  TSingletonDictionnaireExtensions::SupprimerExtension(IConfigurationRepertoiresFichiersExternes::IID);

  EXPECT_EQ(configuration->GetInfosGenre(1)->FRepertoireRacinePrincipal, u"/srv/docs");
  EXPECT_TRUE(configuration->GetInfosGenre(1)->FOptions == TypeOptionsGenreFichierExterne());
  EXPECT_EQ(configuration->GetInfosGenre(3)->FRepertoireRacinePrincipal, u"/srv/archives");
  // An empty answer stands for the program's folder.
  EXPECT_EQ(configuration->GetInfosGenre(6)->FRepertoireRacinePrincipal,
            DisqueVolumeInformations::RepertoireApplication());
}

TEST(ConfigurationFichierExterneServeurHttp, CoucheScolaireSeule) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  IPtr<IInstanciateurConfigurationFichierExterne> instanciateur(
      new TInstanciateurConfigurationFichierExterneTRV(base.get()));
  IPtr<IConfigurationFichierExterne> configuration = instanciateur->CreerConfiguration();
  configuration->Configurer(u"/bases/a.vlm");
  // Configuring again declares the same kinds once.
  configuration->Configurer(u"/bases/a.vlm");
  EXPECT_EQ(configuration->GetInfosGenres().size(), 3u);
  EXPECT_EQ(configuration->GetInfosGenre(2)->FSousRepertoireGenre, u"Courrier");
  EXPECT_EQ(configuration->GetInfosGenre(2)->FSousRepertoireOriginaux, u"Originaux");
  EXPECT_EQ(configuration->GetInfosGenre(3)->FSousRepertoireGenre, u"Courriers envoyés");
  EXPECT_EQ(configuration->GetInfosGenre(8)->FRepertoireRacinePrincipal,
            DisqueVolumeInformations::RepertoireApplication());

  // Installed on the external-file table, it gives the folders of its files.
  base->XiFichierExterne()->SetInstanciateurConfiguration(instanciateur.get());
  base->XiFichierExterne()->ReinitialiserConfiguration(u"/bases/a.vlm");
  EXPECT_EQ(base->XiFichierExterne()->GetSousRepertoireGenre(8), u"Rapports import");
}

}  // namespace ConfigurationFichierExterneServeurHttpTest
