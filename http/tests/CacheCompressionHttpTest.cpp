#include "http/CacheCompressionHttp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Conversions.h"

namespace CacheCompressionHttpTest {

namespace {

std::vector<uint8_t> Octets(size_t ATaille, uint8_t AValeur) { return std::vector<uint8_t>(ATaille, AValeur); }

}  // namespace

// A form is found under its key, coding and validator only; another
// validator drops it.
TEST(CacheCompressionHttp, ValidateurEtCodage) {
  TCacheCompressionHttp cache;
  EXPECT_EQ(cache.Chercher(u"fichier:/a.js", u"deflate", "1:2"), nullptr);
  cache.Garder(u"fichier:/a.js", u"deflate", "1:2", Octets(10, 7));
  const TOctetsPartages garde = cache.Chercher(u"fichier:/a.js", u"deflate", "1:2");
  ASSERT_NE(garde, nullptr);
  EXPECT_EQ(*garde, Octets(10, 7));
  EXPECT_EQ(cache.Chercher(u"fichier:/a.js", u"gzip", "1:2"), nullptr);
  EXPECT_EQ(cache.Chercher(u"fichier:/b.js", u"deflate", "1:2"), nullptr);
  EXPECT_EQ(cache.Chercher(u"fichier:/a.js", u"deflate", "1:3"), nullptr);
  EXPECT_EQ(cache.Nombre(), 0u);
  EXPECT_EQ(cache.Taille(), 0);
  // Kept again under the new validator, replacing nothing twice.
  cache.Garder(u"fichier:/a.js", u"deflate", "1:3", Octets(4, 1));
  cache.Garder(u"fichier:/a.js", u"deflate", "1:3", Octets(5, 1));
  EXPECT_EQ(cache.Nombre(), 1u);
  EXPECT_EQ(*cache.Chercher(u"fichier:/a.js", u"deflate", "1:3"), Octets(5, 1));
}

// The bytes counted never pass the bound: the least recently used forms go
// first, a form larger than the bound is not kept, a lower bound drops at
// once.
TEST(CacheCompressionHttp, BorneDeMemoire) {
  // Each entry: 1,000 bytes, a 3-byte validator and its key with the
  // coding ("d\ncle-001"), 9 characters.
  constexpr int64_t kEntree = 1000 + 3 + 9 * 2;
  TCacheCompressionHttp cache(3 * kEntree);
  for (const char16_t* cle : {u"cle-001", u"cle-002", u"cle-003"}) cache.Garder(cle, u"d", "v:1", Octets(1000, 1));
  EXPECT_EQ(cache.Taille(), 3 * kEntree);
  // cle-001 used last: cle-002 is the one to go.
  ASSERT_NE(cache.Chercher(u"cle-001", u"d", "v:1"), nullptr);
  cache.Garder(u"cle-004", u"d", "v:1", Octets(1000, 4));
  EXPECT_EQ(cache.Nombre(), 3u);
  EXPECT_LE(cache.Taille(), cache.TailleMax());
  EXPECT_EQ(cache.Chercher(u"cle-002", u"d", "v:1"), nullptr);
  for (const char16_t* cle : {u"cle-001", u"cle-003", u"cle-004"})
    EXPECT_NE(cache.Chercher(cle, u"d", "v:1"), nullptr) << VersUtf8(cle);

  cache.Garder(u"cle-005", u"d", "v:1", Octets(4 * 1000, 5));
  EXPECT_EQ(cache.Chercher(u"cle-005", u"d", "v:1"), nullptr);
  EXPECT_EQ(cache.Nombre(), 3u);

  cache.SetTailleMax(kEntree);
  EXPECT_EQ(cache.Nombre(), 1u);
  EXPECT_EQ(cache.Taille(), kEntree);
  EXPECT_NE(cache.Chercher(u"cle-004", u"d", "v:1"), nullptr);
  for (int i = 0; i < 100; ++i) {
    cache.Garder(u"cle-" + IntToStr(i), u"d", "v:1", Octets(static_cast<size_t>(i * 37 % 900), 9));
    EXPECT_LE(cache.Taille(), cache.TailleMax());
  }
}

}  // namespace CacheCompressionHttpTest
