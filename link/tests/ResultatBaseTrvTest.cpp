// The school layer's refusal results: their messages and tests, raised
// locally as EResultat, and their journey over the link: written by class
// name and read back as the same class, and carried by the exception order
// of a reply, which raises them again on the caller's side.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/ExceptionResultat.h"
#include "link/OrdreDeclencherException.h"
#include "link/ResultatBaseTrv.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Flux.h"

namespace ResultatBaseTrvTest {

struct CasResultatTrv {
  const char* classe;
  std::function<IResultat*()> creer;
  const char16_t* message;
};

const CasResultatTrv kCasResultatsTrv[] = {
    {"TResultatCourrierModeleOriginalInexistant", [] { return new TResultatCourrierModeleOriginalInexistant(); },
     u"Le modèle original de la lettre type n'existe pas sur le disque."},
    {"TResultatErreurFichierCourrier", [] { return new TResultatErreurFichierCourrier(); },
     u"Erreur lors de la manipulation d'un fichier courrier"},
    {"TResultatErreurLogiqueMetier", [] { return new TResultatErreurLogiqueMetier(); }, u"Erreur logique metier"},
};

class ResultatBaseTrv : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerResultatsServices();
  }
};

TEST_F(ResultatBaseTrv, ErreursSansSousResultatLeveesCommeEResultat) {
  for (const CasResultatTrv& c : kCasResultatsTrv) {
    const IPtr<IResultat> resultat(c.creer());
    EXPECT_EQ(resultat->GetMessage(), c.message) << c.classe;
    EXPECT_TRUE(resultat->EstErreur()) << c.classe;
    EXPECT_FALSE(resultat->EstAnnulation()) << c.classe;
    EXPECT_EQ(resultat->NombreResultats(), 0) << c.classe;
    try {
      resultat->Lever();
      ADD_FAILURE() << c.classe << " : aucune exception";
    } catch (const EResultatAnnulation&) {
      ADD_FAILURE() << c.classe << " : levé comme une annulation";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), c.message) << c.classe;
      EXPECT_EQ(e.GetResultat().get(), resultat.get()) << c.classe;
    }
  }
}

TEST_F(ResultatBaseTrv, RelusParLeNomDeLeurClasse) {
  for (const CasResultatTrv& c : kCasResultatsTrv) {
    const IPtr<IResultat> resultat(c.creer());
    TMemoryStream flux;
    TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
    ecrivain.WriteObject(resultat.get(), TFSComplet::Classe());
    // The class's name leads the bytes, as a receiver looks it up.
    const std::vector<uint8_t> octets = flux.Octets();
    std::string nom = c.classe;
    for (char& lettre : nom) lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(lettre)));
    ASSERT_GE(octets.size(), 4 + nom.size()) << c.classe;
    EXPECT_EQ(octets[0], nom.size()) << c.classe;
    EXPECT_EQ(std::string(octets.begin() + 4, octets.begin() + 4 + static_cast<std::ptrdiff_t>(nom.size())), nom)
        << c.classe;
    flux.SetPosition(0);
    TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
    IPtr<IInterface> lu;
    lecteur.ReadObject(TFSComplet::Classe(), lu);
    const IPtr<IResultat> relu = Supports<IResultat>(lu.get());
    ASSERT_TRUE(relu) << c.classe;
    auto* objet = dynamic_cast<TObject*>(relu.get());
    ASSERT_NE(objet, nullptr) << c.classe;
    EXPECT_EQ(VersUtf8(objet->ClassName()), c.classe);
    EXPECT_EQ(relu->GetMessage(), c.message) << c.classe;
    EXPECT_TRUE(relu->EstErreur()) << c.classe;
  }
}

TEST_F(ResultatBaseTrv, LErreurLogiqueMetierRevientParLOrdreDException) {
  DeclarerOrdreDeclencherException();
  // The server side: the service's refusal caught and put in the reply.
  std::unique_ptr<TOrdreDeclencherException> envoye;
  try {
    IPtr<IResultat>(new TResultatErreurLogiqueMetier())->Lever();
  } catch (const Exception& e) {
    envoye = std::make_unique<TOrdreDeclencherException>(e, nullptr);
  }
  ASSERT_TRUE(envoye);
  TMemoryStream flux;
  TBinaryFormatter ecrivain(nullptr, true, &flux, false, nullptr);
  ecrivain.WriteObject(static_cast<TObject*>(envoye.get()), TFSModeReponse::Classe());
  // The caller's side: the reply read, the same class raised again.
  flux.SetPosition(0);
  TBinaryFormatter lecteur(nullptr, true, &flux, false, nullptr);
  std::unique_ptr<TObject> objet(lecteur.ReadObject(TFSModeReponse::Classe()));
  auto* recu = dynamic_cast<TOrdreDeclencherException*>(objet.get());
  ASSERT_NE(recu, nullptr);
  IPtr<IResultat> resultat;
  try {
    recu->TraiterReponse(resultat);
    FAIL() << "pas d'exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Erreur logique metier");
    const IPtr<IResultat> porte = e.GetResultat();
    ASSERT_TRUE(porte);
    EXPECT_NE(dynamic_cast<TResultatErreurLogiqueMetier*>(porte.get()), nullptr);
    EXPECT_TRUE(porte->EstErreur());
  }
}

}  // namespace ResultatBaseTrvTest
