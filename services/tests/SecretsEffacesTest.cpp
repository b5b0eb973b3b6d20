// The copies of credentials that the staff service decodes or builds leave
// nothing readable behind them: their bytes are zero once they go, whether
// they went normally or through an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Exceptions.h"
#include "services/people/SecretsEffaces.h"
#include "tables/people/TableTrv_Authentifiant.h"

namespace SecretsEffacesTest {

// The bytes the record left in its storage after its destruction, once
// ARemplir (which may raise) has filled it.
template <class T, class TRemplir>
bool EfaceApres(TRemplir&& ARemplir) {
  alignas(TSecretEfface<T>) unsigned char stockage[sizeof(TSecretEfface<T>)];
  auto* secret = new (stockage) TSecretEfface<T>();
  try {
    ARemplir(secret->Valeur);
  } catch (const Exception&) {
  }
  const bool rempli = std::any_of(std::begin(stockage), std::end(stockage), [](unsigned char c) { return c != 0; });
  secret->~TSecretEfface<T>();
  return rempli && std::all_of(std::begin(stockage), std::end(stockage), [](unsigned char c) { return c == 0; });
}

TEST(SecretsEffaces, LesOctetsSontEffacesALaFin) {
  EXPECT_TRUE(EfaceApres<TypeMotDePasseCrypte>([](TypeMotDePasseCrypte& M) { M.SetMotDePasse(u"secret"); }));
  EXPECT_TRUE(EfaceApres<TypeLoginCrypte>([](TypeLoginCrypte& L) { L.SetLogin(u"jean.dupont"); }));
  EXPECT_TRUE(EfaceApres<TypeAuthentifiant>([](TypeAuthentifiant& A) {
    A.Login.SetLogin(u"login");
    A.MotDePasse.SetMotDePasse(u"mdp");
  }));
  // Decoded, then the call that uses it raises: wiped all the same.
  EXPECT_TRUE(EfaceApres<TypeMotDePasseCrypte>([](TypeMotDePasseCrypte& M) {
    TypeMotDePasseCrypte source{};
    source.SetMotDePasse(u"secret");
    M.DepuisHexa(source.EnHexa());
    throw Exception(u"refusé");
  }));
}

}  // namespace SecretsEffacesTest
