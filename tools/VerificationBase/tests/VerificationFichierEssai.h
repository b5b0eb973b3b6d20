#pragma once
// What the tool's end-to-end tests of business faults share: the
// generated small base of the business checks' tests, the tool
// run on its copies under 12 and 13, rows read, damaged or added below the
// tables' own checks, and the report's lines looked up.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "datacore/XiClientServeur.h"
#include "platform/Texte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tools/VerificationBase/VerificationBase.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"
#include "verification/tests/BaseVerificationEssai.h"

namespace VerificationFichierEssai {

namespace fs = std::filesystem;
using Lignes = std::set<std::string>;

inline std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

inline size_t Compter(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

// The report's line that holds the text, blanks of the indentation and the
// table and article it names left out.
inline bool ALaLigne(const std::string& ARapport, const std::string& ATexte) {
  std::istringstream lignes(ARapport);
  for (std::string ligne; std::getline(lignes, ligne);)
    if (VerificationBase::SansContexte(ligne) == ATexte) return true;
  return false;
}

template <class TTable>
std::vector<uint32_t> Numeros(TTable* ATable) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  std::vector<uint32_t> liste;
  for (int32_t i = 0; i < numeros.Length(); ++i) liste.push_back(numeros[i]);
  return liste;
}

// Below the table's own checks: the fixture names on purpose what is wrong.
template <class TRecord, class TTable>
void Endommager(TTable* ATable, uint32_t ANumero, const std::function<void(TRecord&)>& AChangement) {
  TRecord record;
  ATable->LireArticle(ANumero, record);
  AChangement(record);
  ASSERT_TRUE(ATable->ModifierArticle(ANumero, record)) << Utf8V(ATable->ClassName()) << " " << ANumero;
}

template <class TRecord, class TTable>
TRecord Lire(TTable* ATable, uint32_t ANumero) {
  TRecord record;
  ATable->LireArticle(ANumero, record);
  return record;
}

template <class TRecord, class TTable>
uint32_t Ajouter(TTable* ATable, TRecord ARecord) {
  ARecord.Ident = ATable->NouvelIdent();
  const uint32_t numero = ATable->CreerArticle(ARecord);
  EXPECT_NE(numero, 0u) << Utf8V(ATable->ClassName());
  return numero;
}

inline bool CoursPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// "<table> <numéro> modifié|supprimé|ajouté": the rows that differ, fields
// left out.
inline Lignes Rangees(const Lignes& ADifferences) {
  Lignes rangees;
  for (const std::string& ligne : ADifferences) {
    const size_t table = ligne.find(' ');
    const size_t numero = ligne.find(' ', table + 1);
    const std::string suite = ligne.substr(numero + 1);
    rangees.insert(ligne.substr(0, numero + 1) + (suite == "supprimé" || suite == "ajouté" ? suite : "modifié"));
  }
  return rangees;
}

// The generated small base of seed 5 as "propre.vlm", the copies of a
// suite (named after ANom) in the process's own folder, and the tool run
// on those files.
class TDossierVerification {
 public:
  void Generer(const std::string& ANom) {
    FNom = ANom;
    BaseScolaireVerifieeEssai::FichierGenere();
  }
  // The copies go with the process's folder, at exit.
  void Retirer() {}

  Chaine Fichier(const char* ANom) const {
    return std::string(ANom) == "propre.vlm" ? BaseScolaireVerifieeEssai::FichierGenere()
                                             : BaseScolaireVerifieeEssai::CheminEssai(FNom + "-" + ANom);
  }
  // A copy of the clean base, open for writing.
  std::unique_ptr<VerificationBase::TBaseFichier> Copie(const char* ANom) const {
    return std::make_unique<VerificationBase::TBaseFichier>(
        BaseScolaireVerifieeEssai::CopieDuFichierGenere(FNom + "-" + ANom), true);
  }
  std::string Signaler(const char* AEntree) const {
    VerificationBase::TOptionsVerificationBase options;
    options.Base = Fichier(AEntree);
    options.Option = 12;
    return VerificationBase::Verifier(options).Rapport;
  }
  std::string Corriger(const char* AEntree, const char* ASortie) const {
    VerificationBase::TOptionsVerificationBase options;
    options.Base = Fichier(AEntree);
    options.Option = 13;
    options.Sortie = Fichier(ASortie);
    return VerificationBase::Verifier(options).Rapport;
  }

 private:
  std::string FNom;
};

}  // namespace VerificationFichierEssai
