#include "foundation/OutilsSerialisation.h"

#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace OutilsSerialisationTest {

namespace {

struct CasNombre {
  int32_t nombre;
  int32_t tailleMinimale;
  int32_t octetsRestants;
  bool accepte;
};

TEST(OutilsSerialisation, NombreVerifieContreLesOctetsRestants) {
  const CasNombre cas[] = {
      {0, 4, 0, true},         {1, 4, 4, true},          {2, 4, 7, false},
      {-1, 1, 100, false},     {INT32_MAX, 4, 8, false}, {INT32_MAX, 1, 8, false},
      {8, 1, 8, true},
  };
  for (const CasNombre& c : cas) {
    TMemoryStream flux;
    const std::vector<uint8_t> octets(static_cast<size_t>(c.octetsRestants) + 3, 0);
    flux.Write(octets.data(), static_cast<int32_t>(octets.size()));
    flux.SetPosition(3);
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    if (c.accepte) {
      EXPECT_NO_THROW(VerifierNombreElementsLu(&formatter, c.nombre, c.tailleMinimale)) << c.nombre;
    } else {
      try {
        VerifierNombreElementsLu(&formatter, c.nombre, c.tailleMinimale);
        ADD_FAILURE() << c.nombre;
      } catch (EReadError& e) {
        EXPECT_EQ(e.Message(), u"Nombre d'éléments invalide dans le flux : " + DepuisUtf8(std::to_string(c.nombre)));
      }
    }
  }
}

TEST(OutilsSerialisation, LectureExigee) {
  EXPECT_NO_THROW(ExigerLecture(0));
  EXPECT_NO_THROW(ExigerLecture(4));
  try {
    ExigerLecture(-1);
    FAIL();
  } catch (EReadError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
}

TEST(OutilsSerialisation, ObjetLuLeveMemeSansLeverExceptionsPuisRestaure) {
  DeclarerFormatsSerialisation();
  TMemoryStream flux;
  RemplirDepuisHex(flux, "09000000" "4E49");  // a name cut short
  TBinaryFormatter formatter(TEncoding::UTF8(), false, &flux, false, nullptr);
  IPtr<IInterface> objet;
  EXPECT_THROW(LireObjet(&formatter, TFSComplet::Classe(), objet), EReadError);
  EXPECT_FALSE(formatter.GetLeverExceptions());
  RemplirDepuisHex(flux, "03000000" "4E494C");  // NIL
  LireObjet(&formatter, TFSComplet::Classe(), objet);
  EXPECT_FALSE(objet);
}

TEST(OutilsSerialisation, ObjetAbandonneLibere) {
  // An owned object is freed when let go (the sanitizer reports a leak
  // otherwise); a free-when-unreferenced one goes with its last reference.
  IPtr<IInterface> possede(static_cast<IAvecConteneur*>(new TObjetInterfacable(false)));
  AbandonnerObjetLu(possede);
  EXPECT_FALSE(possede);
  IPtr<IInterface> libre(static_cast<IAvecConteneur*>(new TObjetInterfacable(true)));
  AbandonnerObjetLu(libre);
  EXPECT_FALSE(libre);
  IPtr<IInterface> nil;
  AbandonnerObjetLu(nil);
}

}  // namespace

}  // namespace OutilsSerialisationTest
