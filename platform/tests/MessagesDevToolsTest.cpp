#include "platform/MessagesDevTools.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace MessagesDevToolsTest {

using namespace std::string_literals;

struct TCas {
  const char* Nom;
  std::vector<std::string> Morceaux;
  std::vector<std::string> Messages;  // each as dumped
  size_t Erreurs;
  size_t EnAttente;
};

TEST(MessagesDevTools, DecoupageEtErreurs) {
  const std::string tropLong = "{\"a\":\"" + std::string(kTailleMaxMessageDevTools, 'x') + "\"}";
  const std::vector<TCas> cas{
      {"un message", {"{\"id\":1}\0"s}, {"{\"id\":1}"}, 0, 0},
      {"deux dans un morceau", {"{\"id\":1}\0{\"method\":\"M\"}\0"s}, {"{\"id\":1}", "{\"method\":\"M\"}"}, 0, 0},
      {"octet par octet", {"{", "\"id", "\":", "2}", "\0"s}, {"{\"id\":2}"}, 0, 0},
      {"incomplet", {"{\"id\":3"}, {}, 0, 7},
      {"JSON illisible puis bon", {"{\"id\":\0{\"id\":4}\0"s}, {"{\"id\":4}"}, 1, 0},
      {"pas un objet", {"[1,2]\0\"texte\"\0"s}, {}, 2, 0},
      {"vide", {"\0"s}, {}, 1, 0},
      {"trop long, ignoré jusqu'à son NUL", {tropLong.substr(0, 100), tropLong.substr(100), "\0{\"id\":5}\0"s},
       {"{\"id\":5}"}, 1, 0},
      {"UTF-8 invalide", {"{\"a\":\"\xff\"}\0"s}, {}, 1, 0},
  };
  for (const TCas& c : cas) {
    std::vector<std::string> messages;
    std::vector<std::string> erreurs;
    TLecteurMessagesDevTools lecteur([&](const nlohmann::json& AMessage) { messages.push_back(AMessage.dump()); },
                                     [&](const std::string& AErreur) { erreurs.push_back(AErreur); });
    for (const std::string& morceau : c.Morceaux) lecteur.Ajouter(morceau);
    EXPECT_EQ(messages, c.Messages) << c.Nom;
    EXPECT_EQ(erreurs.size(), c.Erreurs) << c.Nom;
    EXPECT_EQ(lecteur.OctetsEnAttente(), c.EnAttente) << c.Nom;
    for (const std::string& erreur : erreurs) EXPECT_TRUE(erreur.starts_with("Message du navigateur")) << erreur;
  }
}

TEST(MessagesDevTools, EcritureEtCodesErreur) {
  EXPECT_EQ(MessageDevTools({{"id", 1}, {"method", "Page.navigate"}}), "{\"id\":1,\"method\":\"Page.navigate\"}\0"s);
  // A URL with invalid UTF-8 is sent, not raised.
  EXPECT_NO_THROW(MessageDevTools({{"url", "http://a/\xff"}}));
  const std::vector<std::pair<const char*, int32_t>> codes{{"net::ERR_ABORTED", -3},
                                                           {"net::ERR_CONNECTION_REFUSED", -102},
                                                           {"ERR_NAME_NOT_RESOLVED", -105},
                                                           {"net::ERR_UNSAFE_PORT", -312},
                                                           {"net::ERR_CERT_AUTHORITY_INVALID", -202},
                                                           {"net::ERR_INCONNUE", 0},
                                                           {"", 0},
                                                           {"CONNECTION_REFUSED", 0}};
  for (const auto& [nom, code] : codes) EXPECT_EQ(CodeErreurReseauNavigateur(nom), code) << nom;
}

}  // namespace MessagesDevToolsTest
