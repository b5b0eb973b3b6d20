#include "platform/JournalSysteme.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

namespace JournalSystemeTest {

namespace {

struct Entree {
  Chaine Source;
  TypeEvenementSysteme Type;
  uint32_t Identifiant;
  Chaine Message;
};

}  // namespace

TEST(JournalSysteme, DestinationDeDetournementRecoitLesEntrees) {
  std::vector<Entree> entrees;
  FixerDestinationJournalSysteme(
      [&entrees](ChaineVue ASource, TypeEvenementSysteme AType, uint32_t AIdentifiant, ChaineVue AMessage) {
        entrees.push_back({Chaine(ASource), AType, AIdentifiant, Chaine(AMessage)});
      });
  EXPECT_FALSE(OuvrirJournalSysteme(u""));
  EXPECT_TRUE(OuvrirJournalSysteme(u"ServeurWeb "));
  EcrireJournalSysteme(TypeEvenementSysteme::TES_Avertissement, 2, u"Base\r\n%s%n\r\n");
  FixerDestinationJournalSysteme(nullptr);
  FermerJournalSysteme();
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(entrees[0].Source, u"ServeurWeb ");
  EXPECT_EQ(entrees[0].Type, TypeEvenementSysteme::TES_Avertissement);
  EXPECT_EQ(entrees[0].Identifiant, 2u);
  EXPECT_EQ(entrees[0].Message, u"Base\r\n%s%n\r\n");
}

TEST(JournalSysteme, EcritureReelleSansFormatNiException) {
  ASSERT_TRUE(OuvrirJournalSysteme(u"mk_platform_tests"));
  // Format directives in the message are data: nothing is read beyond it.
  EXPECT_NO_THROW(EcrireJournalSysteme(TypeEvenementSysteme::TES_Information, 1, u"essai %s %n %x"));
  FermerJournalSysteme();
}

TEST(JournalSysteme, IdentifiantDuProcessus) { EXPECT_EQ(IdentifiantProcessus(), static_cast<uint32_t>(::getpid())); }

TEST(JournalSysteme, OuvrirUnDocumentSansOuvreurEchoueSansLever) {
  EXPECT_NO_THROW(OuvrirDocument(u"/nulle/part/absent.html"));
}

}  // namespace JournalSystemeTest
