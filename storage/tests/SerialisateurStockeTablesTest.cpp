#include "storage/tests/SerialisateurStockeEssai.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/ConteneurParametre.h"
#include "foundation/SerialisateurParametre.h"
#include "storage/marks/NetTableTrv_AppreciationAnnuelle.h"
#include "storage/people/NetTableTrv_RegimeEleve.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace SerialisateurStockeTablesTest {

namespace {

const TypeOptionsStockage kSerialisateurStockeTypee{false, true, true, false};

// ARemplir fills a fresh stored record in the serialiser's own container,
// which is then written through the binary formatter.
template <class T, class F>
std::string SerialisateurStockeEcrire(const TTypeInfo* AType, F ARemplir) {
  IPtr<ISerialisateurParametre> serialisateur =
      SerialisateurStockeEssai(AType, kSerialisateurStockeTypee);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = serialisateur->CreerConteneur(&gestionnaire, AType->Nom);
  gestionnaire.Ajouter(nullptr, conteneur);
  ARemplir(*static_cast<T*>(conteneur->FAdresseValeur));
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  serialisateur->SerialiserValeur(conteneur, &f, false);
  const std::string hexa = ChaineCourteEssai::Hexa(flux.Bytes());
  serialisateur->InitialiserConteneur(conteneur, true);
  return hexa;
}

// The record read from AHexa, checked by AVerifier.
template <class T, class F>
void SerialisateurStockeLire(const TTypeInfo* AType, const std::string& AHexa, F AVerifier) {
  IPtr<ISerialisateurParametre> serialisateur =
      SerialisateurStockeEssai(AType, kSerialisateurStockeTypee);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = serialisateur->CreerConteneur(&gestionnaire, AType->Nom);
  gestionnaire.Ajouter(nullptr, conteneur);
  TBytesStream flux(ChaineCourteEssai::Octets(AHexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  serialisateur->DeserialiserValeur(conteneur, &f, false);
  AVerifier(*static_cast<const T*>(conteneur->FAdresseValeur));
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  serialisateur->InitialiserConteneur(conteneur, true);
}

}  // namespace

TEST(SerialisateurEnregistrementStocke, ChampsFixesSansBourrage) {
  // A flag, then a text: the flag takes its one byte only.
  const std::string hexa = SerialisateurStockeEcrire<TypeNetAppreciationAnnuelle>(
      &TypeInfo_TypeNetAppreciationAnnuelle, [](TypeNetAppreciationAnnuelle& AStocke) {
        AStocke.Ident = 6;
        AStocke.IdentEleve = 1;
        AStocke.IdentNiveau = 2;
        AStocke.Prioritaire = true;
        AStocke.Libelle = u"Bien";
      });
  EXPECT_EQ(hexa, "06000000" "01000000" "00000000" "02000000" "00000000" "01" "04000000" "4269656E");
  SerialisateurStockeLire<TypeNetAppreciationAnnuelle>(&TypeInfo_TypeNetAppreciationAnnuelle, hexa,
                                                       [](const TypeNetAppreciationAnnuelle& AStocke) {
                                                         EXPECT_EQ(AStocke.IdentNiveau, 2u);
                                                         EXPECT_TRUE(AStocke.Prioritaire);
                                                         EXPECT_EQ(AStocke.Libelle, u"Bien");
                                                       });
}

TEST(SerialisateurEnregistrementStocke, EnsembleEtDrapeauEntreTextes) {
  const std::string hexa = SerialisateurStockeEcrire<TypeNetRegimeEleve>(
      &TypeInfo_TypeNetRegimeEleve, [](TypeNetRegimeEleve& AStocke) {
        AStocke.Ident = 1;
        AStocke.LibelleLong = u"I";
        AStocke.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
        AStocke.Internat = true;
      });
  EXPECT_EQ(hexa, "01000000" "00000000" "01000000" "49" "03" "01" "00000000");
}

TEST(SerialisateurEnregistrementStocke, BrutSansDescription) {
  const TypeOptionsStockage brut{false, true, false, false};
  IPtr<ISerialisateurParametre> serialisateur =
      SerialisateurStockeEssai(&TypeInfo_TypeNetRegimeEleveVLMAvant11_0_0, brut);
  EXPECT_EQ(serialisateur->GetTaille(), 60);
}

}  // namespace SerialisateurStockeTablesTest
