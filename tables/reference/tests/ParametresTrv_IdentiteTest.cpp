// The identity images block: three empty images at first, each setter
// keeping a copy and recording the image saved in a stream, the replay
// loading it back, and values that are not images refused.
#include "tables/settings/ParametresTrv_Identite.h"

#include <gtest/gtest.h>

#include "foundation/FluxSerialisable.h"
#include "foundation/ParametresTypes.h"
#include "platform/Bitmap.h"
#include "platform/ErreursClasses.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_IdentiteTest {

namespace {

using TBlocIdentite = TBlocSuivi<TParametresIdentite>;

TBitmap Image(int32_t ALargeur, int32_t AHauteur, uint32_t ACouleur) {
  TBitmap image;
  image.SetSize(ALargeur, AHauteur);
  for (int32_t y = 0; y < AHauteur; ++y)
    for (int32_t x = 0; x < ALargeur; ++x) image.SetPixel(x, y, ACouleur + uint32_t(x + 16 * y));
  return image;
}

TFluxSerialisable* FluxDe(const TPersistanceParametresEssai::TOperation& AOperation) {
  auto* parametre = dynamic_cast<TParametreObject*>(AOperation.Valeurs.at(0)->GetObjet());
  return parametre ? dynamic_cast<TFluxSerialisable*>(parametre->GetValeur()) : nullptr;
}

}  // namespace

TEST(ParametresIdentite, ImagesCopieesEtEnregistrees) {
  TBlocIdentite a;
  EXPECT_TRUE(a.Bloc.GetBitmapSignature().Empty());
  EXPECT_TRUE(a.Bloc.GetBitmapSignatureAdj().Empty());
  EXPECT_TRUE(a.Bloc.GetBitmapCachet().Empty());
  const TBitmap signature = Image(3, 2, 0xFF000000);
  const TBitmap adjoint = Image(1, 1, 0x80808080);
  const TBitmap cachet = Image(2, 2, 0x00FF0000);
  a.Bloc.SetBitmapSignature(signature);
  a.Bloc.SetBitmapSignatureAdj(adjoint);
  a.Bloc.SetBitmapCachet(cachet);
  // Not announced: a rollback does not restore the images.
  EXPECT_EQ(a.Persistance->FJournal, "? op15[=?] ? op16[=?] ? op17[=?] ");
  EXPECT_TRUE(a.Bloc.GetBitmapSignature().Egale(signature));
  ASSERT_EQ(a.Persistance->FOperations.size(), 3u);
  TFluxSerialisable* flux = FluxDe(a.Persistance->FOperations[0]);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->GetPosition(), 0) << "rewound";
  EXPECT_EQ(flux->GetSize(), 54 + 6 * 4);

  TBlocIdentite b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_TRUE(b.Bloc.GetBitmapSignature().Egale(signature));
  EXPECT_TRUE(b.Bloc.GetBitmapSignatureAdj().Egale(adjoint));
  EXPECT_TRUE(b.Bloc.GetBitmapCachet().Egale(cachet));

  // The same image again is recorded again: images are not compared.
  a.Persistance->FJournal.clear();
  a.Bloc.SetBitmapCachet(cachet);
  EXPECT_EQ(a.Persistance->FJournal, "? op17[=?] ");

  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_TRUE(a.Bloc.GetBitmapSignature().Empty());
  EXPECT_TRUE(a.Bloc.GetBitmapCachet().Empty());
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresIdentite, ImageVideViderLeParametre) {
  TBlocIdentite a;
  a.Bloc.SetBitmapCachet(Image(2, 1, 5));
  a.Persistance->FOperations.clear();
  a.Bloc.SetBitmapCachet(TBitmap());
  EXPECT_TRUE(a.Bloc.GetBitmapCachet().Empty());
  ASSERT_EQ(a.Persistance->FOperations.size(), 1u);
  EXPECT_EQ(a.Persistance->FOperations[0].Numero, TParametresIdentite::cOperationBitmapCachet);
  TFluxSerialisable* flux = FluxDe(a.Persistance->FOperations[0]);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->GetSize(), 0) << "an empty image";

  TBlocIdentite b;
  b.Bloc.SetBitmapCachet(Image(1, 1, 9));
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  EXPECT_TRUE(b.Bloc.GetBitmapCachet().Empty());
}

TEST(ParametresIdentite, SansEnregistrementEtRejeuxRefuses) {
  TBlocIdentite a;
  a.Persistance->FSansEnregistrement = true;
  a.Bloc.SetBitmapSignatureAdj(Image(1, 2, 3));
  EXPECT_EQ(a.Persistance->FJournal, "? ");
  EXPECT_EQ(a.Bloc.GetBitmapSignatureAdj().Height(), 2);

  // Without a value nothing happens; a value that is not a stream, or a
  // stream that is not an image, is refused and changes nothing.
  TDictionnaireParametres vide;
  a.Bloc.ExecuterOperation(TParametresIdentite::cOperationBitmapSignatureAdj, vide);
  TDictionnaireParametres texte;
  texte.Add(u"", TParametresBase::CreerParametreChaine(u"image", u""));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresIdentite::cOperationBitmapSignatureAdj, texte), EInvalidCast);
  auto* flux = new TFluxSerialisable();
  const uint8_t octets[] = {'B', 'M', 0};
  flux->Write(octets, 3);
  TParametreObject* objet = TParametreObject::Create(u"", flux);
  objet->SetLibererValeur(true);
  TDictionnaireParametres mauvais;
  mauvais.Add(u"", IPtr<ICustomParametre>(objet));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresIdentite::cOperationBitmapSignatureAdj, mauvais), EReadError);
  EXPECT_EQ(a.Bloc.GetBitmapSignatureAdj().Height(), 2);
  // Other numbers are not used.
  a.Bloc.ExecuterOperation(0, texte);
  a.Bloc.ExecuterOperation(18, texte);
}

// ================================================================ in a base

namespace {

class TBaseXiIdentiteEssai : public TBaseXi {
  MK_CLASSE(TBaseXiIdentiteEssai);

 public:
  explicit TBaseXiIdentiteEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TParametresIdentite* Identite = nullptr;

 protected:
  void CreerParametres() override {
    Identite = new TParametresIdentite();
    AjouterParametres(Identite);
  }
  void CreerTables() override {}
};
MK_DEFINIR_CLASSE(TBaseXiIdentiteEssai, TBaseXi, nullptr)

class TContexteIdentite : public TContexteParametresEssai {
 public:
  TContexteIdentite() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiIdentiteEssai>(0)) {
    Identite = static_cast<TBaseXiIdentiteEssai*>(BaseXi)->Identite;
    Attacher({{Identite, cNomGroupeParametresIdentite}});
  }
  TParametresIdentite* Identite;
};

}  // namespace

TEST(ParametresIdentite, CommandeMPDeLImage) {
  TContexteIdentite c;
  c.Base->SetModeClientServeur(true);
  const TBitmap cachet = Image(2, 1, 0xFF112233);
  c.Identite->SetBitmapCachet(cachet);
  ASSERT_EQ(c.Base->FCommandes.size(), 1u);
  const std::string& commande = c.Base->FCommandes[0];
  const std::string debut = HexTexte("PARAMBASE") + HexTexte("PID") + "11000000" + "01000000" + HexTexte("");
  EXPECT_EQ(commande.substr(0, debut.size()), debut);
  // The image's own bytes travel inside the stream.
  EXPECT_NE(commande.find("424D3E000000"), std::string::npos);

  TContexteIdentite pair;
  EXPECT_FALSE(pair.ExecuterCommande(commande));
  EXPECT_TRUE(pair.Identite->GetBitmapCachet().Egale(cachet));
  EXPECT_TRUE(pair.Identite->GetBitmapSignature().Empty());
}

}  // namespace ParametresTrv_IdentiteTest
