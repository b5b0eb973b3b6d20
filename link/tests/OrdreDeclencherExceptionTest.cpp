// The exception order: what it carries of a serialisable and of a plain
// exception, its request and reply forms as bytes (written by hand), the
// refusal of anything but an exception, and the raising of the carried
// exception with its class.
#include "link/OrdreDeclencherException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "link/ResultatsServices.h"
#include "link/tests/AidesReseau.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tables/structure/TableTrv_Ville.h"

namespace OrdreDeclencherExceptionTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;

std::string HexTexteODE(const std::string& ATexte) {
  std::vector<uint8_t> octets{static_cast<uint8_t>(ATexte.size()), 0, 0, 0};
  octets.insert(octets.end(), ATexte.begin(), ATexte.end());
  return Hexa(octets);
}

std::string EcrireODE(TOrdreDeclencherException& AOrdre, TypeClasseFormatSerialisation AFormat) {
  TMemoryStream flux;
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.WriteObject(static_cast<TObject*>(&AOrdre), AFormat);
  return Hexa(flux.Octets());
}

class OrdreDeclencherException : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerOrdresReseau();
    DeclarerResultatsServices();
    DeclarerOrdreDeclencherException();
    IPtr<IMetaInfoClasse> metaInfo;
    TSingletonMetaInfo::GetMetaInfoClasse(TXiVille::StaticClass(), metaInfo);
  }
};

TEST_F(OrdreDeclencherException, ExceptionOrdinaireDevientSerialisable) {
  TOrdreDeclencherException ordre(EConvertError(u"mauvais nombre"), nullptr);
  ASSERT_NE(ordre.GetException(), nullptr);
  EXPECT_EQ(ordre.GetException()->ClassType(), EExceptionSerialisable::StaticClass());
  EXPECT_EQ(ordre.GetException()->Message(), u"mauvais nombre");
  EXPECT_FALSE(ordre.AvecReponse());
  // Request form: the reply-awaited byte, the exception as an object.
  EXPECT_EQ(EcrireODE(ordre, TFSModeRequete::Classe()),
            HexTexteODE("TORDREDECLENCHEREXCEPTION") + "00" + HexTexteODE("EEXCEPTIONSERIALISABLE") +
                HexTexteODE("mauvais nombre"));
  // Reply form: ResultatTraiter (nil), then the exception.
  EXPECT_EQ(EcrireODE(ordre, TFSModeReponse::Classe()),
            HexTexteODE("TORDREDECLENCHEREXCEPTION") + "00" + HexTexteODE("ResultatTraiter") + "00" "00000000" +
                HexTexteODE("NIL") + HexTexteODE("EEXCEPTIONSERIALISABLE") + HexTexteODE("mauvais nombre"));
}

TEST_F(OrdreDeclencherException, RelueEllesLeveLExceptionAvecSaClasse) {
  TOrdreDeclencherException envoye(EReferenceInvalide(TXiVille::StaticClass(), 12, u"suppression"), nullptr);
  TBytesStream flux(DepuisHexa(EcrireODE(envoye, TFSModeReponse::Classe())));
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> objet(lecteur.ReadObject(TFSModeReponse::Classe()));
  auto* recu = dynamic_cast<TOrdreDeclencherException*>(objet.get());
  ASSERT_NE(recu, nullptr);
  IPtr<IResultat> resultat;
  try {
    recu->TraiterReponse(resultat);
    FAIL() << "pas d'exception";
  } catch (const EReferenceInvalide& e) {
    EXPECT_EQ(e.Message(), u"Référence TXiVille 12 invalide lors de : suppression");
    EXPECT_EQ(e.ClasseXi(), TXiVille::StaticClass());
    EXPECT_EQ(e.Numero(), 12u);
  }
  // Executed, it raises the same; it keeps its copy for another time.
  EXPECT_THROW(recu->TraiterLocalement(resultat), EReferenceInvalide);
  EXPECT_NE(recu->GetException(), nullptr);
}

TEST_F(OrdreDeclencherException, AutreChoseQuUneExceptionRefusee) {
  struct Cas {
    const char* nom;
    std::string hex;
  };
  const Cas cas[] = {
      {"un résultat", "00" + HexTexteODE("TERREUR") + "00000000" + HexTexteODE("x")},
      {"rien", "00" + HexTexteODE("NIL")},
      {"coupée", "00" + HexTexteODE("EEXCEPTIONSERIALISABLE") + "05000000" "6162"},
  };
  for (const Cas& k : cas) {
    TBytesStream flux(DepuisHexa(k.hex));
    TBinaryFormatter lecteur(nullptr, false, &flux, false, nullptr);
    TOrdreDeclencherException ordre;
    EXPECT_THROW(Serialisation::DeserialiserObjetAvecFormat(TFSModeRequete::Classe(), &ordre, &lecteur), EReadError)
        << k.nom;
    EXPECT_EQ(ordre.GetException(), nullptr) << k.nom;
  }
}

}  // namespace OrdreDeclencherExceptionTest
