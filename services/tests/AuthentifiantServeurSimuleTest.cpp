// The credentials service on the real path: the simulated main server serves
// a generated base with the program's local services (--services-base), the
// client's copy of that base has the published base's remote list. A new
// scrambled password set through the proxy changes the row on the server
// (the credential named by its ident), comes back by "MA" before the reply
// and leaves both copies alike. Bad input: a malformed hexadecimal password
// is refused on the server with the conversion error's message, which comes
// back as the link carries any exception that is not its own (a serialisable
// exception with the message, its class lost), and changes nothing. A mail
// account's password, which travels in clear, reaches neither the server's
// output nor the link's traces, whether the call is refused there or runs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ExceptionSerialisable.h"
#include "foundation/TraceSimple.h"
#include "link/TraceReseau.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_LiveEduUtilisateur.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"

namespace AuthentifiantServeurSimuleTest {

using CopiesServeurSimule::Debutant;

class AuthentifiantServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The first credential of the fixture: its number in the client's copy.
  uint32_t Authentifiant() const {
    TDynArray<uint32_t> numeros;
    FBase->XiAuthentifiant()->GetNumerosArticles(numeros);
    return numeros.Length() > 0 ? numeros[0] : 0;
  }
  TypeAuthentifiant Lire(uint32_t ANumero) const {
    TypeAuthentifiant authentifiant;
    FBase->XiAuthentifiant()->LireArticle(ANumero, authentifiant);
    return authentifiant;
  }
};

bool MemesOctets(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return std::equal(std::begin(A.FValeurCryptee), std::end(A.FValeurCryptee), std::begin(B.FValeurCryptee));
}

TEST_F(AuthentifiantServeurSimule, NouveauMotDePasseParLeProxyPuisCopiesEgales) {
  const uint32_t numero = Authentifiant();
  ASSERT_NE(numero, 0u);
  const TypeAuthentifiant avant = Lire(numero);
  const IPtr<IServiceAuthentifiant> service = ServicesInvocables::Service<IServiceAuthentifiant>(FListe);
  LignesServeur();

  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"Nouveau-7");
  service->ModifierMotDePasseEnHexa(numero, motDePasse.EnHexa());

  // The server named the credential by its ident, changed it and sent the
  // change back before the reply: the copy holds the scrambled bytes as
  // they left, and the server's date of the change.
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceAuthentifiant.ModifierMotDePasseEnHexa " +
                                     std::to_string(avant.Ident)});
  EXPECT_TRUE(Notifie(lignes, FBase->XiAuthentifiant(), 1, avant.Ident)) << ::testing::PrintToString(lignes);
  const TypeAuthentifiant apres = Lire(numero);
  EXPECT_TRUE(MemesOctets(apres.MotDePasse, motDePasse));
  EXPECT_EQ(apres.MotDePasse.GetMotDePasse(), u"NOUVEAU-7");
  EXPECT_NE(apres.DateModifMDP, avant.DateModifMDP);
  EXPECT_LT(std::fabs(apres.DateModifMDP - Now()), 1.0 / 24);
  // The scrambled text never shows in the server's output.
  for (const std::string& ligne : lignes) EXPECT_EQ(ligne.find(VersUtf8(motDePasse.EnHexa())), std::string::npos);

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

TEST_F(AuthentifiantServeurSimule, MotDePasseHexadecimalMalFormeRefuseSansChangement) {
  const uint32_t numero = Authentifiant();
  ASSERT_NE(numero, 0u);
  const TypeAuthentifiant avant = Lire(numero);
  const IPtr<IServiceAuthentifiant> service = ServicesInvocables::Service<IServiceAuthentifiant>(FListe);
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"Nouveau-7");
  const Chaine hexa = motDePasse.EnHexa();
  for (const Chaine& malForme : {hexa.substr(1), Chaine(56, u'Z'), Chaine(u"Nouveau-7")}) {
    LignesServeur();
    try {
      service->ModifierMotDePasseEnHexa(numero, malForme);
      ADD_FAILURE() << "accepté : " << VersUtf8(malForme);
    } catch (const EExceptionSerialisable& e) {
      EXPECT_EQ(e.ClassType(), EExceptionSerialisable::StaticClass());
      EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
    }
    // It reached the server, which sent no change.
    const std::vector<std::string> lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE ").size(), 1u) << ::testing::PrintToString(lignes);
    EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{}) << ::testing::PrintToString(lignes);
    const TypeAuthentifiant apres = Lire(numero);
    EXPECT_TRUE(MemesOctets(apres.MotDePasse, avant.MotDePasse));
    EXPECT_EQ(apres.DateModifMDP, avant.DateModifMDP);
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// The link's client trace and the network trace, active at every level
// while the call runs, then read back.
class TTracesActives {
 public:
  explicit TTracesActives(const std::string& ADossier) {
    for (const char16_t* nom : {u"DebugME", cNomTraceReseau}) {
      TTraceSimple* trace = TTraceSimple::Trouver(nom);
      if (trace == nullptr) {
        FPropres.push_back(std::make_unique<TTraceSimple>(nom, false, 9, false,
                                                          DepuisUtf8(ADossier + "/" + VersUtf8(Chaine(nom)) + ".log")));
        trace = FPropres.back().get();
      }
      trace->Effacer();
      trace->Activer(9);
      FTraces.push_back(trace);
    }
  }
  // The traces' texts; the traces inactive and emptied again.
  std::string Lire() {
    std::string texte;
    for (TTraceSimple* trace : FTraces) {
      trace->Desactiver();
      std::ifstream lecture(VersUtf8(trace->GetNomFichier()));
      texte += std::string((std::istreambuf_iterator<char>(lecture)), std::istreambuf_iterator<char>());
      trace->Effacer();
    }
    return texte;
  }

 private:
  std::vector<std::unique_ptr<TTraceSimple>> FPropres;
  std::vector<TTraceSimple*> FTraces;
};

TEST_F(AuthentifiantServeurSimule, MotDePasseDeCompteLiveEduNiSortiNiTrace) {
  TDynArray<uint32_t> eleves;
  FBase->XiEleve()->GetNumerosArticles(eleves);
  ASSERT_GT(eleves.Length(), 0);
  const std::string secret = "Secret-Qz81";
  LignesServeur();
  TTracesActives traces(FCopies.Dossier);
  const IPtr<IServiceLiveEduUtilisateur> comptes = ServicesInvocables::Service<IServiceLiveEduUtilisateur>(FListe);
  // Refused on the server (no pupil 0): the password came along all the
  // same.
  EXPECT_THROW(comptes->CreerLiveEduEleve(0, u"zero@exemple.fr", DepuisUtf8(secret)), Exception);
  // Run there by the program's own account records, the pupil then named.
  comptes->CreerLiveEduEleve(eleves[0], u"eleve@exemple.fr", DepuisUtf8(secret));
  const std::string texteTraces = traces.Lire();
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (std::vector<std::string>{"SERVICE IServiceLiveEduUtilisateur.CreerLiveEduEleve 0",
                                      "SERVICE IServiceLiveEduUtilisateur.CreerLiveEduEleve " +
                                          std::to_string(FBase->XiEleve()->GetIdentDeNumero(eleves[0]))}));
  EXPECT_FALSE(texteTraces.empty());
  EXPECT_EQ(texteTraces.find(secret), std::string::npos) << texteTraces;
  EXPECT_EQ(texteTraces.find("SECRET-QZ81"), std::string::npos) << texteTraces;
  for (const std::string& ligne : lignes) {
    EXPECT_EQ(ligne.find(secret), std::string::npos) << ligne;
    EXPECT_EQ(ligne.find("SECRET-QZ81"), std::string::npos) << ligne;
  }
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION MA:"), std::vector<std::string>{"NOTIFICATION MA:LIVEEDU:0:1 MA:ELEVE:1:1"});
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AuthentifiantServeurSimuleTest
