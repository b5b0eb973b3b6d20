#include "link/BufferDynamique.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace BufferDynamiqueTest {

// A queue freed at the end of the test (ReleaseRef), so that the sanitizer
// sees any piece left behind.
struct FileEssai {
  TBufferDynamique* File = new TBufferDynamique(512);
  ~FileEssai() { File->ReleaseRef(); }
  TBufferDynamique* operator->() const { return File; }
};

std::vector<uint8_t> Suite(size_t ATaille, uint8_t ADebut = 1) {
  std::vector<uint8_t> octets(ATaille);
  std::iota(octets.begin(), octets.end(), ADebut);
  return octets;
}

// A socket that offers what it was given to receive, and takes at most
// FAccepte bytes per send (negative: would block).
class SocketEssai final : public ISocketFlux {
 public:
  std::vector<uint8_t> ARecevoir;
  int32_t FAccepte = 1024;
  std::vector<uint8_t> Envoye;
  std::vector<int32_t> TaillesDemandees;

  int32_t ReceiveLength() override { return static_cast<int32_t>(ARecevoir.size()); }
  int32_t ReceiveBuf(void* ABuf, int32_t ACount) override {
    const auto n = std::min<int32_t>(ACount, static_cast<int32_t>(ARecevoir.size()));
    std::copy_n(ARecevoir.begin(), n, static_cast<uint8_t*>(ABuf));
    ARecevoir.erase(ARecevoir.begin(), ARecevoir.begin() + n);
    return n;
  }
  int32_t SendBuf(const void* ABuf, int32_t ACount) override {
    TaillesDemandees.push_back(ACount);
    if (FAccepte < 0) return FAccepte;
    const int32_t n = std::min(ACount, FAccepte);
    const auto* octets = static_cast<const uint8_t*>(ABuf);
    Envoye.insert(Envoye.end(), octets, octets + n);
    return n;
  }
};

TEST(BufferDynamique, LectureAuTraversDesPieces) {
  FileEssai file;
  EXPECT_TRUE(file->EstVide());
  EXPECT_TRUE(file->Put(Suite(3).data(), 3));
  EXPECT_TRUE(file->Put(nullptr, 0));
  EXPECT_TRUE(file->Put(Suite(4, 4).data(), 4));
  EXPECT_EQ(file->GetSize(), 7u);
  uint8_t lu[7] = {};
  EXPECT_FALSE(file->Get(lu, 8)) << "trop peu d'octets: rien n'est lu";
  EXPECT_EQ(file->GetSize(), 7u);
  ASSERT_TRUE(file->Get(lu, 5));
  EXPECT_EQ(std::vector<uint8_t>(lu, lu + 5), Suite(5));
  EXPECT_EQ(file->GetSize(), 2u);
  ASSERT_TRUE(file->Get(lu, 2));
  EXPECT_EQ(lu[0], 6);
  EXPECT_EQ(lu[1], 7);
  EXPECT_TRUE(file->EstVide());
}

TEST(BufferDynamique, SauverRestaurerEtConfirmer) {
  FileEssai file;
  file->Put(Suite(4).data(), 4);
  file->Sauver();
  uint8_t lu[8];
  ASSERT_TRUE(file->Get(lu, 3));
  file->Restaurer();
  EXPECT_EQ(file->GetSize(), 4u) << "la lecture est reprise depuis la position sauvée";
  file->Sauver();
  ASSERT_TRUE(file->Get(lu, 4));
  // Bytes appended while a position is saved are read after the others.
  file->Put(Suite(2, 5).data(), 2);
  ASSERT_TRUE(file->Get(lu, 1));
  EXPECT_EQ(lu[0], 5);
  file->Restaurer();
  ASSERT_TRUE(file->Get(lu, 6));
  EXPECT_EQ(std::vector<uint8_t>(lu, lu + 6), Suite(6));
  EXPECT_TRUE(file->EstVide());

  file->Put(Suite(4).data(), 4);
  file->Sauver();
  ASSERT_TRUE(file->Get(lu, 2));
  file->ReInitSauvegarde();
  file->Restaurer();  // nothing saved any more: no effect
  EXPECT_EQ(file->GetSize(), 2u);
  ASSERT_TRUE(file->Get(lu, 2));
  EXPECT_EQ(lu[0], 3);
  EXPECT_TRUE(file->EstVide());
}

TEST(BufferDynamique, SauvegardeSurFileVide) {
  FileEssai file;
  file->Sauver();
  uint8_t octet = 0;
  EXPECT_FALSE(file->Get(&octet, 1));
  file->Put(Suite(1, 9).data(), 1);
  ASSERT_TRUE(file->Get(&octet, 1));
  file->Restaurer();
  ASSERT_TRUE(file->Get(&octet, 1));
  EXPECT_EQ(octet, 9);
}

TEST(BufferDynamique, ClearEtCompteDeReferences) {
  FileEssai file;
  file->Put(Suite(10).data(), 10);
  file->Sauver();
  uint8_t lu[4];
  file->Get(lu, 4);
  file->Clear();
  EXPECT_TRUE(file->EstVide());
  EXPECT_EQ(file->GetSize(), 0u);
  file->Restaurer();
  EXPECT_EQ(file->GetSize(), 0u) << "Clear oublie aussi la position sauvée";
  // A count held by an event keeps the queue alive past its owner's release.
  file->AddRef();
  file->ReleaseRef();
  file->Put(Suite(2).data(), 2);
  EXPECT_EQ(file->GetSize(), 2u);
}

TEST(BufferDynamique, LireSocket) {
  FileEssai file;
  SocketEssai socket;
  EXPECT_FALSE(file->LireSocket(socket)) << "rien en attente";
  socket.ARecevoir = Suite(5);
  EXPECT_TRUE(file->LireSocket(socket));
  EXPECT_EQ(file->GetSize(), 5u);
  EXPECT_TRUE(socket.ARecevoir.empty());
}

TEST(BufferDynamique, EcrireSocketGardeExactementLeResteApresUnEnvoiPartiel) {
  FileEssai file;
  const std::vector<uint8_t> octets = [] {
    std::vector<uint8_t> v(3000);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return v;
  }();
  file->Put(octets.data(), 1000);
  file->Put(octets.data() + 1000, 2000);
  SocketEssai socket;
  socket.FAccepte = 300;
  EXPECT_TRUE(file->EcrireSocket(socket));
  EXPECT_EQ(socket.TaillesDemandees, std::vector<int32_t>{1024}) << "un morceau de 1 024 octets, puis arrêt";
  EXPECT_EQ(socket.Envoye, std::vector<uint8_t>(octets.begin(), octets.begin() + 300));
  ASSERT_EQ(file->GetSize(), 2700u);
  // What is left starts with byte 301.
  std::vector<uint8_t> reste(2700);
  file->Sauver();
  ASSERT_TRUE(file->Get(reste.data(), 2700));
  file->Restaurer();
  EXPECT_EQ(reste, std::vector<uint8_t>(octets.begin() + 300, octets.end()));

  // A socket that would block takes nothing; one that takes all drains the
  // queue in pieces of 1 024 bytes.
  socket.FAccepte = -1;
  socket.TaillesDemandees.clear();
  EXPECT_TRUE(file->EcrireSocket(socket));
  EXPECT_EQ(file->GetSize(), 2700u);
  socket.FAccepte = 1024;
  socket.TaillesDemandees.clear();
  EXPECT_TRUE(file->EcrireSocket(socket));
  EXPECT_EQ(socket.TaillesDemandees, (std::vector<int32_t>{1024, 1024, 652}));
  EXPECT_EQ(socket.Envoye, octets);
  EXPECT_TRUE(file->EstVide());
}

}  // namespace BufferDynamiqueTest
