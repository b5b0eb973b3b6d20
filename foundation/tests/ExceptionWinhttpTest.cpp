#include "foundation/ExceptionWinhttp.h"

#include <gtest/gtest.h>

namespace ExceptionWinhttpTest {

namespace {

TEST(ExceptionWinhttp, MessagesParCode) {
  struct Cas {
    uint32_t code;
    const char16_t* message;
  };
  const Cas kCas[] = {
      {0, u"Échec de la requête http"},
      {12029, u"Échec de la requête http (0x00002EFD) : Impossible d'établir une connexion avec le serveur."},
      {12175,
       u"Échec de la requête http (0x00002F8F) : Une erreur de sécurité s'est produite : le certificat du serveur "
       u"n'a pas pu être vérifié."},
      {12153, u"Échec de la requête http (0x00002F79) : Entête HTTP invalide."},
      {12178, u"Échec de la requête http (0x00002F92) : Auncun proxy n'a pu être localisé pour l'URL spécifiée."},
      {12185,
       u"Échec de la requête http (0x00002F99) : Le contexte pour le certificat SSL client ne dispose pas d'une clé "
       u"privée associée."},
      {12186,
       u"Échec de la requête http (0x00002F9A) : L'application n'a pas les privilèges requis pour accéder à la clé "
       u"privée associée au certificat client."},
      {87, u"Échec de la requête http (0x00000057) : Erreur non précisée."},
      {0xDEADBEEF, u"Échec de la requête http (0xDEADBEEF) : Erreur non précisée."},
  };
  for (const auto& c : kCas) {
    const EExceptionWinhttp e(c.code);
    EXPECT_EQ(e.Message(), c.message) << c.code;
    EXPECT_EQ(e.Code(), c.code);
  }
}

TEST(ExceptionWinhttp, EstUneException) {
  try {
    throw EExceptionWinhttp(0);
  } catch (const Exception& e) {
    EXPECT_EQ(e.ClassName(), u"EExceptionWinhttp");
  }
}

}  // namespace

}  // namespace ExceptionWinhttpTest
