// The vocabulary of the subject constraints: which kind replaces which, the
// kind sets and the labels of the imposed successions.
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace Type_IncompatibiliteMatiereClasseTest {

namespace {

using K = TypeIncompatibiliteMatiereClasse;

// Every (new, existing) pair that replaces; any other pair does not.
const std::set<std::pair<K, K>> kRemplacements = {
    {K::MemeDemiJournee, K::MemeJournee},     {K::MemeDemiJournee, K::DeuxJours},
    {K::MemeDemiJournee, K::SuccessionInterdite}, {K::MemeDemiJournee, K::MaxHDemiJournee},
    {K::MemeDemiJournee, K::Rien},            {K::MemeJournee, K::MemeDemiJournee},
    {K::MemeJournee, K::DeuxJours},           {K::MemeJournee, K::SuccessionInterdite},
    {K::MemeJournee, K::MaxHDemiJournee},     {K::MemeJournee, K::MaxHJournee},
    {K::MemeJournee, K::Rien},                {K::DeuxJours, K::MemeDemiJournee},
    {K::DeuxJours, K::MemeJournee},           {K::DeuxJours, K::SuccessionInterdite},
    {K::DeuxJours, K::MaxHDemiJournee},       {K::DeuxJours, K::MaxHJournee},
    {K::DeuxJours, K::SuccessionImposee},     {K::DeuxJours, K::Rien},
    {K::SuccessionInterdite, K::MemeDemiJournee}, {K::SuccessionInterdite, K::MemeJournee},
    {K::SuccessionInterdite, K::DeuxJours},   {K::SuccessionInterdite, K::Rien},
    {K::MaxHDemiJournee, K::MemeDemiJournee}, {K::MaxHDemiJournee, K::MemeJournee},
    {K::MaxHDemiJournee, K::DeuxJours},       {K::MaxHDemiJournee, K::Rien},
    {K::MaxHJournee, K::MemeJournee},         {K::MaxHJournee, K::DeuxJours},
    {K::MaxHJournee, K::Rien},                {K::OrdreHebdo, K::SuccessionImposee},
    {K::SuccessionImposee, K::DeuxJours},     {K::SuccessionImposee, K::OrdreHebdo}};

}  // namespace

TEST(Type_IncompatibiliteMatiereClasse, RegleDeRemplacementComplete) {
  for (uint8_t a = 0; a <= static_cast<uint8_t>(K::Rien); ++a)
    for (uint8_t b = 0; b <= static_cast<uint8_t>(K::Rien); ++b) {
      const K nouvelle = static_cast<K>(a), existante = static_cast<K>(b);
      EXPECT_EQ(IncompatibiliteRemplace(nouvelle, existante), kRemplacements.count({nouvelle, existante}) == 1)
          << int(a) << " " << int(b);
    }
}

TEST(Type_IncompatibiliteMatiereClasse, CasRemarquables) {
  EXPECT_FALSE(IncompatibiliteRemplace(K::MaxHJournee, K::MemeDemiJournee));
  EXPECT_FALSE(IncompatibiliteRemplace(K::MemeDemiJournee, K::MaxHJournee));
  EXPECT_TRUE(IncompatibiliteRemplace(K::MaxHDemiJournee, K::MemeDemiJournee));
  EXPECT_TRUE(IncompatibiliteRemplace(K::MemeDemiJournee, K::MaxHDemiJournee));
  EXPECT_TRUE(IncompatibiliteRemplace(K::MemeJournee, K::Rien));
  EXPECT_FALSE(IncompatibiliteRemplace(K::Rien, K::MemeJournee));
  EXPECT_FALSE(IncompatibiliteRemplace(K::OrdreHebdo, K::OrdreHebdo));
  // Data from outside the enumeration replaces nothing.
  EXPECT_FALSE(IncompatibiliteRemplace(static_cast<K>(200), K::Rien));
  EXPECT_FALSE(IncompatibiliteRemplace(K::MemeJournee, static_cast<K>(200)));
}

TEST(Type_IncompatibiliteMatiereClasse, EnsemblesDeGenres) {
  for (uint8_t a = 0; a <= static_cast<uint8_t>(K::Rien); ++a) {
    const K genre = static_cast<K>(a);
    EXPECT_EQ(IncompatibilitesOrientees.Contient(genre), genre == K::SuccessionInterdite || genre == K::OrdreHebdo);
    EXPECT_EQ(IncompatibilitesAvecMaxHeures.Contient(genre), genre == K::MaxHDemiJournee || genre == K::MaxHJournee);
  }
  EXPECT_EQ(sizeof(K), 1u);
  EXPECT_EQ(static_cast<int>(K::Rien), 8);
}

TEST(Type_IncompatibiliteMatiereClasse, LibellesSuccessionImposee) {
  EXPECT_EQ(LibellesCourtsSuccessionImposee(gsiAucune), u"");
  EXPECT_EQ(LibellesCourtsSuccessionImposee(gsiDemiJournee), u"1/2 jou.");
  EXPECT_EQ(LibellesCourtsSuccessionImposee(gsiJplus1), u"1 jou.");
  EXPECT_EQ(LibellesLongsSuccessionImposee(gsiAucune), u"Aucun");
  EXPECT_EQ(LibellesLongsSuccessionImposee(gsiDemiJournee), u"demi-journée successive");
  EXPECT_EQ(LibellesLongsSuccessionImposee(gsiJplus1), u"journée successive");
  EXPECT_EQ(LibellesLongsSuccessionImposee(static_cast<TypeGenreSuccessionImposee>(3)), u"");
  EXPECT_EQ(LibellesCourtsSuccessionImposee(static_cast<TypeGenreSuccessionImposee>(3)), u"");
}

}  // namespace Type_IncompatibiliteMatiereClasseTest
