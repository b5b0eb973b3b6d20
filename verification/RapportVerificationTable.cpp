#include "verification/RapportVerificationTable.h"

#include <utility>

#include "datacore/XiClientServeur.h"

TErreurRapportTable::TErreurRapportTable(const Chaine& ATexte, const Chaine& ATable, std::vector<TSegment> ASegments)
    : TErreur(ATexte), FTable(ATable), FSegments(std::move(ASegments)) {}

std::vector<TLigneTexte> LignesDuTexte(const Chaine& ATexte) {
  std::vector<TLigneTexte> lignes;
  for (size_t debut = 0; debut < ATexte.size();) {
    size_t fin = ATexte.find(u'\n', debut);
    if (fin == Chaine::npos) fin = ATexte.size();
    Chaine texte = ATexte.substr(debut, fin - debut);
    if (!texte.empty() && texte.back() == u'\r') texte.pop_back();
    lignes.push_back({debut, std::move(texte)});
    debut = fin + 1;
  }
  return lignes;
}

std::vector<TLigneRapportTable> TErreurRapportTable::Lignes() const {
  std::vector<TLigneRapportTable> lignes;
  size_t segment = 0;
  for (TLigneTexte& texte : LignesDuTexte(FMessage)) {
    // A line belongs to the last part of the report begun at or before it.
    while (segment + 1 < FSegments.size() && FSegments[segment + 1].Debut <= texte.Debut) ++segment;
    TLigneRapportTable ligne;
    ligne.Texte = std::move(texte.Texte);
    if (segment < FSegments.size() && FSegments[segment].Debut <= texte.Debut) {
      ligne.Numero = FSegments[segment].Numero;
      ligne.Ident = FSegments[segment].Ident;
      ligne.Entete = FSegments[segment].Entete;
    }
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

void TRapportTable::Debuter(TErreurRapportTable::TSegment ASegment) {
  ASegment.Debut = FTexte.size();
  // What is begun where another part began and wrote nothing replaces it.
  if (!FSegments.empty() && FSegments.back().Debut == ASegment.Debut) FSegments.pop_back();
  FSegments.push_back(ASegment);
}

void TRapportTable::Entete() { Debuter({0, 0, 0, true}); }

void TRapportTable::Article(uint32_t ANumero) { Debuter({0, ANumero, FXiObj->GetIdentDeNumero(ANumero), false}); }

void TRapportTable::Table() { Debuter({}); }

void TRapportTable::AjouterLigne(const Chaine& ALigne) { FTexte += ALigne + u"\r\n"; }

IPtr<IErreur> TRapportTable::Erreur() const {
  if (FTexte.empty()) return IPtr<IErreur>();
  return IPtr<IErreur>(new TErreurRapportTable(FTexte, FXiObj->ClassName(), FSegments));
}
