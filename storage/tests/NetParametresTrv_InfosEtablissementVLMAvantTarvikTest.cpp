// The old establishment-information group "IET" of grades bases: the
// thirteen strings below 12, the raw 950-byte record of the old grade-book
// files, the establishment and base row they give, and the town and
// department resolved after the read.
#include "storage/settings/NetParametresTrv_InfosEtablissementVLMAvantTarvik.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "queries/Requetes_Etablissement.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetParametresTrv_InfosEtablissementVLMAvantTarvikTest {

using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;

namespace {

struct TContexteIET {
  explicit TContexteIET(std::initializer_list<uint8_t> AVersion) : Contexte(PMK_VIRAMEL, AVersion) {
    Base()->SetServices(&Liste);
    Services = new TServicesAnciensAutresEssai(Base());
    Services->Recenser(Liste);
    // The base's main header, which new base-establishment rows take.
    TypeEnteteCP entete{};
    Base()->XiEntete()->SetNumeroEntetePrincipal(CreerLigne(*Base()->XiEntete(), entete));
    Groupe.reset(new TNetParametresInfosEtablissementVLMAvantTarvik(Contexte.Base.get()));
  }
  ~TContexteIET() {
    Groupe.reset();
    Base()->SetServices(nullptr);
  }
  TBaseXiTrv* Base() const { return Contexte.Xi.get(); }
  TConvertisseurInfosEtablissement* Convertisseur() const {
    return dynamic_cast<TConvertisseurInfosEtablissement*>(
        Contexte.Base->GetDictionnaireConvertisseurs()->Get(u"SuppressionInfosEtablissementVLMAvantTarvik"));
  }
  TypeCoordonneesEtablissement Coordonnees(uint32_t AEtablissement) const {
    TypeCoordonneesEtablissement coordonnees;
    Base()->RequetesEtablissement()->CoordonneesEtablissement(AEtablissement, coordonnees);
    return coordonnees;
  }

  TContexteParametresTrv Contexte;
  TListeProxiesServicesInvocables Liste;
  TServicesAnciensAutresEssai* Services = nullptr;
  std::unique_ptr<TNetParametresInfosEtablissementVLMAvantTarvik> Groupe;
};

std::vector<uint8_t> IETTexte(const std::string& AUtf8) {
  std::vector<uint8_t> octets(4);
  const auto n = static_cast<uint32_t>(AUtf8.size());
  std::memcpy(octets.data(), &n, 4);
  octets.insert(octets.end(), AUtf8.begin(), AUtf8.end());
  return octets;
}

// A single-byte short string at AOffset.
void IETBrut(std::vector<uint8_t>& ABrut, size_t AOffset, const std::string& ACp1252) {
  ABrut[AOffset] = static_cast<uint8_t>(ACp1252.size());
  std::memcpy(&ABrut[AOffset + 1], ACp1252.data(), ACp1252.size());
}

}  // namespace

// Below 12: the tag and the thirteen strings in their order; an
// establishment with its coordinates (mail, web address and info name not
// carried), the base row once the parameters are read, then the town and
// the department of the labels once the base is read.
TEST(NetParametresTrv_InfosEtablissementVLMAvantTarvik, Version11EtApresLecture) {
  TContexteIET iet({11, 0, 0, 0});
  const uint32_t rhone = CreerLigneAvec(*iet.Base()->XiDepartement(), &TypeDepartement::Code,
                                        TXiDepartement::FormaterCode(u"69"));
  std::vector<uint8_t> octets = IETTexte("IET");
  for (const char* texte : {"69001", "a@b.fr", "06", "05", "04", "Lyon", "Lycée Hugo", "Infos", "http://x",
                            "0690001A", "69", "Lyon", "1 place"}) {
    const std::vector<uint8_t> t = IETTexte(texte);
    octets.insert(octets.end(), t.begin(), t.end());
  }
  TFluxParametresTrv flux(octets);
  iet.Groupe->Lire(&flux.Formatter);
  EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());

  ASSERT_EQ(iet.Base()->XiEtablissement()->NbArticles(), 1u);
  const uint32_t numero = *iet.Base()->XiEtablissement()->begin();
  TypeEtablissement etablissement;
  iet.Base()->XiEtablissement()->LireArticle(numero, etablissement);
  EXPECT_EQ(etablissement.Nom, u"Lycée Hugo");
  EXPECT_EQ(etablissement.NumeroRNE, u"0690001A");
  EXPECT_EQ(etablissement.Academie, u"Lyon");
  EXPECT_EQ(static_cast<int>(etablissement.Statut), 0);
  ASSERT_EQ(iet.Services->FCoordonneesEtablissements.size(), 1u);
  const TypeCoordonneesEtablissement& stockees = iet.Services->FCoordonneesEtablissements[0];
  EXPECT_EQ(stockees.Adresse1, u"1 place");
  EXPECT_EQ(stockees.CodePostal, u"69001");
  EXPECT_EQ(stockees.TelSecretariat, u"04");
  EXPECT_EQ(stockees.TelScolarite, u"05");
  EXPECT_EQ(stockees.Fax, u"06");
  EXPECT_EQ(stockees.EMail, u"");
  EXPECT_EQ(stockees.SiteInternet, u"");

  TConvertisseurInfosEtablissement* convertisseur = iet.Convertisseur();
  ASSERT_NE(convertisseur, nullptr);
  EXPECT_EQ(convertisseur->GetNumeroEtablissement(), numero);
  EXPECT_EQ(convertisseur->GetRang(), 0u);
  EXPECT_EQ(convertisseur->GetVille(), u"Lyon");
  EXPECT_EQ(convertisseur->GetDepartement(), u"69");

  TConvertisseurInfosEtablissement::CreerEtablissementBase(iet.Contexte.Base.get());
  ASSERT_EQ(iet.Base()->XiEtablissementBase()->NbArticles(), 1u);
  TypeEtablissementBase ligne;
  iet.Base()->XiEtablissementBase()->LireArticle(*iet.Base()->XiEtablissementBase()->begin(), ligne);
  EXPECT_EQ(ligne.NumeroEtablissement, numero);
  EXPECT_EQ(static_cast<int>(ligne.Rang), 0);

  iet.Contexte.Base->GetDictionnaireConvertisseurs()->TraiterPostLecture();
  const uint32_t lyon = iet.Base()->XiVille()->NumeroVilleDeLibelle(u"Lyon", false);
  ASSERT_NE(lyon, 0u);
  ASSERT_EQ(iet.Services->FCoordonneesEtablissements.size(), 2u);
  const TypeCoordonneesEtablissement& finales = iet.Services->FCoordonneesEtablissements[1];
  EXPECT_EQ(finales.NumeroVille, lyon);
  EXPECT_EQ(finales.NumeroDepartement, rhone);
  EXPECT_EQ(finales.Adresse1, u"1 place");
  EXPECT_EQ(finales.CodePostal, u"69001");
}

// From 12 the group reads nothing and no establishment, base row or
// coordinates follow.
TEST(NetParametresTrv_InfosEtablissementVLMAvantTarvik, Version12RienLu) {
  TContexteIET iet({12, 0, 0, 0});
  TFluxParametresTrv flux(IETTexte("IET"));
  iet.Groupe->Lire(&flux.Formatter);
  EXPECT_EQ(flux.Flux.GetPosition(), 0);
  TConvertisseurInfosEtablissement::CreerEtablissementBase(iet.Contexte.Base.get());
  iet.Contexte.Base->GetDictionnaireConvertisseurs()->TraiterPostLecture();
  EXPECT_EQ(iet.Base()->XiEtablissement()->NbArticles(), 0u);
  EXPECT_EQ(iet.Base()->XiEtablissementBase()->NbArticles(), 0u);
  EXPECT_TRUE(iet.Services->FCoordonneesEtablissements.empty());
}

// The raw record of the old grade-book files, code page 1252; a second
// (temporary) group shares the converter; without town and department
// labels the coordinates stay as stored.
TEST(NetParametresTrv_InfosEtablissementVLMAvantTarvik, AncienFormatBrut) {
  TContexteIET iet({10, 0, 0, 0});
  std::vector<uint8_t> brut(950, 0);
  IETBrut(brut, 0, "Coll\xE8ge Zola");
  IETBrut(brut, 256, "2 rue");
  IETBrut(brut, 512, "75001");
  IETBrut(brut, 554, "Paris");
  IETBrut(brut, 626, "01");
  IETBrut(brut, 647, "02");
  IETBrut(brut, 668, "03");
  IETBrut(brut, 689, "0750002B");
  IETBrut(brut, 698, "m@x.fr");
  IETBrut(brut, 749, "http://y");
  brut.push_back(0x5A);  // what follows the record stays unread
  const auto& enregistrement = *reinterpret_cast<const TypeInfosEtablissementBrut*>(brut.data());
  const TypeInfosEtablissement infos = TNetParametresInfosEtablissementVLMAvantTarvik::InfosDepuisBrut(enregistrement);
  EXPECT_EQ(infos.EMail, u"m@x.fr");
  EXPECT_EQ(infos.AdresseHTTP, u"http://y");
  EXPECT_EQ(infos.NomInfos, u"");

  TNetParametresInfosEtablissementVLMAvantTarvik temporaire(iet.Contexte.Base.get());
  TFluxParametresTrv flux(brut);
  temporaire.LireAncienFormat(&flux.Formatter);
  EXPECT_EQ(flux.Flux.GetPosition(), 950);
  ASSERT_EQ(iet.Base()->XiEtablissement()->NbArticles(), 1u);
  const uint32_t numero = *iet.Base()->XiEtablissement()->begin();
  TypeEtablissement etablissement;
  iet.Base()->XiEtablissement()->LireArticle(numero, etablissement);
  EXPECT_EQ(etablissement.Nom, u"Collège Zola");
  EXPECT_EQ(etablissement.NumeroRNE, u"0750002B");
  EXPECT_EQ(etablissement.Academie, u"Paris");
  ASSERT_EQ(iet.Services->FCoordonneesEtablissements.size(), 1u);
  EXPECT_EQ(iet.Services->FCoordonneesEtablissements[0].Adresse1, u"2 rue");
  EXPECT_EQ(iet.Services->FCoordonneesEtablissements[0].CodePostal, u"75001");
  EXPECT_EQ(iet.Services->FCoordonneesEtablissements[0].Fax, u"03");

  iet.Contexte.Base->GetDictionnaireConvertisseurs()->TraiterPostLecture();
  EXPECT_EQ(iet.Services->FCoordonneesEtablissements.size(), 1u);
  const TypeCoordonneesEtablissement coordonnees = iet.Coordonnees(numero);
  EXPECT_EQ(coordonnees.NumeroVille, 0u);
  EXPECT_EQ(coordonnees.NumeroDepartement, 0u);
  EXPECT_EQ(coordonnees.Adresse1, u"2 rue");
}

// A damaged raw record (a length byte beyond its field), a refused creation
// and a write attempt are errors; nothing is created by the failed reads.
TEST(NetParametresTrv_InfosEtablissementVLMAvantTarvik, Erreurs) {
  TContexteIET iet({10, 0, 0, 0});
  std::vector<uint8_t> brut(950, 0);
  brut[512] = 40;  // the postcode holds 10 characters at most
  TFluxParametresTrv flux(brut);
  EXPECT_ANY_THROW(iet.Groupe->LireAncienFormat(&flux.Formatter));
  TFluxParametresTrv court(std::vector<uint8_t>(100, 0));
  EXPECT_ANY_THROW(iet.Groupe->LireAncienFormat(&court.Formatter));
  EXPECT_EQ(iet.Base()->XiEtablissement()->NbArticles(), 0u);

  iet.Services->FRefus = {"EtablissementCreerSurModele"};
  TypeInfosEtablissement infos;
  infos.Nom = u"Refusé";
  EXPECT_THROW(iet.Groupe->Appliquer(infos), Exception);
  EXPECT_EQ(iet.Convertisseur()->GetNumeroEtablissement(), 0u);
  TConvertisseurInfosEtablissement::CreerEtablissementBase(iet.Contexte.Base.get());
  EXPECT_EQ(iet.Base()->XiEtablissementBase()->NbArticles(), 0u);

  TFluxParametresTrv ecriture;
  EXPECT_THROW(iet.Groupe->Ecrire(&ecriture.Formatter), EWriteError);
}

}  // namespace NetParametresTrv_InfosEtablissementVLMAvantTarvikTest
