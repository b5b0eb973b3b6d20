#include "verification/DeclarationsVerification.h"

#include <algorithm>

#include "datacore/BaseXi.h"
#include "datacore/XiClientServeur.h"
#include "foundation/InfosChamps.h"
#include "platform/Format.h"
#include "verification/CorrecteurArticle.h"
#include "verification/RessourcesVerification.h"

MK_DEFINIR_CLASSE(EExceptionDeclarationVerification, Exception, nullptr)

namespace {

[[noreturn]] void Refuser(int32_t ALigne, const Chaine& ADetail) {
  throw EExceptionDeclarationVerification(Format(LoadResString(rsVerifDeclLigne), {ALigne, ADetail}));
}

bool EstBlanc(char16_t ACaractere) { return ACaractere == u' ' || ACaractere == u'\t' || ACaractere == u'\r'; }

Chaine Rogner(const Chaine& ATexte) {
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && EstBlanc(ATexte[debut])) ++debut;
  while (fin > debut && EstBlanc(ATexte[fin - 1])) --fin;
  return ATexte.substr(debut, fin - debut);
}

// The words of a line: blanks separate them, a quoted text ("...") is part
// of its word with its blanks and without its quotes; "#" outside quotes
// begins a comment.
std::vector<Chaine> Mots(const Chaine& ALigne, int32_t ANumeroLigne) {
  std::vector<Chaine> mots;
  Chaine mot;
  bool dansMot = false;
  for (size_t i = 0; i < ALigne.size(); ++i) {
    const char16_t c = ALigne[i];
    if (c == u'"') {
      const size_t fin = ALigne.find(u'"', i + 1);
      if (fin == Chaine::npos) Refuser(ANumeroLigne, Format(LoadResString(rsVerifDeclParametreInvalide), {ALigne}));
      mot += ALigne.substr(i + 1, fin - i - 1);
      dansMot = true;
      i = fin;
    } else if (c == u'#') {
      break;
    } else if (EstBlanc(c)) {
      if (dansMot) mots.push_back(mot);
      mot.clear();
      dansMot = false;
    } else {
      mot += c;
      dansMot = true;
    }
  }
  if (dansMot) mots.push_back(mot);
  return mots;
}

// Field names separated by commas, the blanks around them dropped.
std::vector<Chaine> Liste(const std::vector<Chaine>& AMots, size_t ADebut) {
  Chaine tout;
  for (size_t i = ADebut; i < AMots.size(); ++i) tout += AMots[i];
  std::vector<Chaine> noms;
  size_t debut = 0;
  while (debut <= tout.size()) {
    const size_t virgule = tout.find(u',', debut);
    const Chaine nom = Rogner(tout.substr(debut, virgule == Chaine::npos ? Chaine::npos : virgule - debut));
    if (!nom.empty()) noms.push_back(nom);
    if (virgule == Chaine::npos) break;
    debut = virgule + 1;
  }
  return noms;
}

bool LireNombre(const Chaine& ATexte, uint32_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > 10) return false;
  uint64_t valeur = 0;
  for (const char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    valeur = valeur * 10 + static_cast<uint64_t>(c - u'0');
  }
  if (valeur > 0xFFFFFFFFu) return false;
  AValeur = static_cast<uint32_t>(valeur);
  return true;
}

template <class F>
std::map<Chaine, F>& Registre() {
  static std::map<Chaine, F> registre;
  return registre;
}
std::map<Chaine, std::vector<Chaine>>& ArgumentsSources() {
  static std::map<Chaine, std::vector<Chaine>> arguments;
  return arguments;
}
std::map<Chaine, TRegistreVerification::TFabriqueVerification>& Formes() {
  static std::map<Chaine, TRegistreVerification::TFabriqueVerification> formes;
  return formes;
}

template <class F>
const F* Trouver(const std::map<Chaine, F>& ARegistre, const Chaine& ANom) {
  const auto trouve = ARegistre.find(ANom);
  return trouve != ARegistre.end() ? &trouve->second : nullptr;
}

}  // namespace

std::unique_ptr<TDeclarationsVerification> TDeclarationsVerification::Lire(const Chaine& ATexte) {
  auto declarations = std::make_unique<TDeclarationsVerification>();
  std::vector<TDeclarationVerificateur>& liste = declarations->FVerificateurs;
  int32_t numero = 0;
  size_t debut = 0;
  const auto terminer = [&]() {
    if (!liste.empty() && liste.back().Table.empty())
      Refuser(liste.back().Ligne, Format(LoadResString(rsVerifDeclTableManquante), {liste.back().Nom}));
  };
  while (debut <= ATexte.size()) {
    const size_t fin = ATexte.find(u'\n', debut);
    const Chaine ligne = ATexte.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut);
    debut = fin == Chaine::npos ? ATexte.size() + 1 : fin + 1;
    ++numero;
    const std::vector<Chaine> mots = Mots(ligne, numero);
    if (mots.empty()) continue;
    const Chaine& cle = mots[0];
    const auto exiger = [&](size_t ANombre) {
      if (mots.size() < ANombre) Refuser(numero, Format(LoadResString(rsVerifDeclValeurAttendue), {cle}));
    };
    if (cle == u"verificateur" || cle == u"completer") {
      terminer();
      exiger(2);
      TDeclarationVerificateur verificateur;
      verificateur.Ligne = numero;
      verificateur.Completion = cle == u"completer";
      if (verificateur.Completion) {
        verificateur.Table = mots[1];
        verificateur.LigneTable = numero;
      } else {
        verificateur.Nom = mots[1];
      }
      liste.push_back(std::move(verificateur));
      continue;
    }
    if (liste.empty()) Refuser(numero, Format(LoadResString(rsVerifDeclHorsVerificateur), {cle}));
    TDeclarationVerificateur& courant = liste.back();
    if (cle == u"table" && !courant.Completion) {
      exiger(2);
      courant.Table = mots[1];
      courant.LigneTable = numero;
    } else if (cle == u"couche") {
      exiger(2);
      if (mots[1] == u"CP")
        courant.Couche = TypeCoucheVerification::CP;
      else if (mots[1] == u"Trv")
        courant.Couche = TypeCoucheVerification::Trv;
      else if (mots[1] == u"Vlm")
        courant.Couche = TypeCoucheVerification::Vlm;
      else
        Refuser(numero, Format(LoadResString(rsVerifDeclCoucheInconnue), {mots[1]}));
    } else if (cle == u"ordre") {
      exiger(2);
      uint32_t ordre = 0;
      if (!LireNombre(mots[1], ordre) || ordre > 0x7FFFFFFF)
        Refuser(numero, Format(LoadResString(rsVerifDeclNombreInvalide), {mots[1]}));
      courant.Ordre = static_cast<int32_t>(ordre);
    } else if (cle == u"supprimer" || cle == u"zero") {
      exiger(2);
      for (const Chaine& champ : Liste(mots, 1)) {
        TDeclarationCorrecteur correcteur;
        correcteur.Ligne = numero;
        correcteur.Champ = champ;
        correcteur.Action = cle == u"zero" ? TypeActionCorrecteur::Zero : TypeActionCorrecteur::Suppression;
        courant.Correcteurs.push_back(correcteur);
      }
    } else if (cle == u"valeur" || cle == u"propre") {
      // valeur <champ> = <nombre> | <source> [<argument>]; propre <champ> = <classe>
      if (mots.size() < 4 || mots[2] != u"=") Refuser(numero, Format(LoadResString(rsVerifDeclValeurAttendue), {cle}));
      TDeclarationCorrecteur correcteur;
      correcteur.Ligne = numero;
      correcteur.Champ = mots[1];
      if (cle == u"propre") {
        if (mots.size() != 4) Refuser(numero, Format(LoadResString(rsVerifDeclMotInconnu), {mots[4]}));
        correcteur.Action = TypeActionCorrecteur::Propre;
        correcteur.Classe = mots[3];
      } else {
        correcteur.Action = TypeActionCorrecteur::Valeur;
        if (mots.size() > 5) Refuser(numero, Format(LoadResString(rsVerifDeclMotInconnu), {mots[5]}));
        if (!LireNombre(mots[3], correcteur.Valeur)) {
          if (mots[3][0] >= u'0' && mots[3][0] <= u'9')
            Refuser(numero, Format(LoadResString(rsVerifDeclNombreInvalide), {mots[3]}));
          correcteur.Source = mots[3];
          if (mots.size() == 5) correcteur.Argument = mots[4];
        } else if (mots.size() == 5) {
          Refuser(numero, Format(LoadResString(rsVerifDeclMotInconnu), {mots[4]}));
        }
      }
      courant.Correcteurs.push_back(correcteur);
    } else if (cle == u"article" || cle == u"table-entiere") {
      exiger(2);
      TDeclarationVerification verification;
      verification.Ligne = numero;
      verification.Classe = mots[1];
      verification.DeTable = cle == u"table-entiere";
      for (size_t i = 2; i < mots.size(); ++i) {
        if (mots[i] == u"forme") {
          if (i + 1 >= mots.size()) Refuser(numero, Format(LoadResString(rsVerifDeclValeurAttendue), {mots[i]}));
          verification.Forme = mots[++i];
          continue;
        }
        const size_t egal = mots[i].find(u'=');
        if (egal == Chaine::npos || egal == 0)
          Refuser(numero, Format(LoadResString(rsVerifDeclParametreInvalide), {mots[i]}));
        verification.Parametres[mots[i].substr(0, egal)] = mots[i].substr(egal + 1);
      }
      courant.Verifications.push_back(std::move(verification));
    } else {
      Refuser(numero, Format(LoadResString(rsVerifDeclMotInconnu), {cle}));
    }
  }
  terminer();
  return declarations;
}

namespace {

// AClasse == ANom, without measuring ANom first: most class names differ
// from the one sought within their first characters.
bool MemeNom(const Chaine& AClasse, const char16_t* ANom) {
  for (size_t i = 0; i < AClasse.size(); ++i)
    if (ANom[i] == u'\0' || ANom[i] != AClasse[i]) return false;
  return ANom[AClasse.size()] == u'\0';
}

}  // namespace

TXiClientServeur_* TDeclarationsVerification::TableDeClasse(TBaseXi* ABase, const Chaine& AClasse) {
  for (int32_t i = 0; i < ABase->NbTables(); ++i) {
    TXiClientServeur_* table = ABase->GetTableParRang(i);
    for (TClass classe = table->ClassType(); classe != nullptr; classe = classe->Parent)
      if (MemeNom(AClasse, classe->Nom)) return table;
  }
  return nullptr;
}

TTablesDeClasse::TTablesDeClasse(TBaseXi* ABase, size_t ANombreRecherches)
    // Going over the tables once costs about as much as eight searches.
    : FBase(ABase), FIndexee(ANombreRecherches > 8) {
  if (!FIndexee) return;
  FTables.reserve(static_cast<size_t>(ABase->NbTables()) * 4);
  // The first table in the base's order keeps a name, as in TableDeClasse.
  for (int32_t i = 0; i < ABase->NbTables(); ++i) {
    TXiClientServeur_* table = ABase->GetTableParRang(i);
    for (TClass classe = table->ClassType(); classe != nullptr; classe = classe->Parent)
      FTables.emplace(std::u16string_view(classe->Nom), table);
  }
}

TXiClientServeur_* TTablesDeClasse::Table(const Chaine& AClasse) const {
  if (!FIndexee) return TDeclarationsVerification::TableDeClasse(FBase, AClasse);
  const auto trouvee = FTables.find(std::u16string_view(AClasse));
  return trouvee != FTables.end() ? trouvee->second : nullptr;
}

void TDeclarationsVerification::Valider(TBaseXi* AModele) const {
  std::map<Chaine, int32_t> verifiees;
  const TTablesDeClasse tables(AModele, FVerificateurs.size());
  for (const TDeclarationVerificateur& verificateur : FVerificateurs) {
    TXiClientServeur_* table = tables.Table(verificateur.Table);
    if (table == nullptr)
      Refuser(verificateur.LigneTable, Format(LoadResString(rsVerifDeclTableInconnue), {verificateur.Table}));
    if (!verificateur.Completion && !verifiees.emplace(table->ClassName(), verificateur.Ligne).second)
      Refuser(verificateur.Ligne, Format(LoadResString(rsVerifDeclDoublonVerificateur), {table->ClassName()}));
    for (const TDeclarationCorrecteur& correcteur : verificateur.Correcteurs) {
      if (TInfosChamps::GetInfoChamp(table->GetInfosChamps(), correcteur.Champ) == nullptr)
        Refuser(correcteur.Ligne,
                Format(LoadResString(rsVerifDeclChampInconnu), {correcteur.Champ, table->ClassName()}));
      if (correcteur.Action == TypeActionCorrecteur::Propre && TRegistreVerification::Correcteur(correcteur.Classe) == nullptr)
        Refuser(correcteur.Ligne, Format(LoadResString(rsVerifDeclClasseInconnue), {correcteur.Classe}));
      if (correcteur.Action == TypeActionCorrecteur::Valeur && !correcteur.Source.empty() &&
          TRegistreVerification::SourceValeur(correcteur.Source) == nullptr)
        Refuser(correcteur.Ligne, Format(LoadResString(rsVerifDeclSourceInconnue), {correcteur.Source}));
      if (correcteur.Action == TypeActionCorrecteur::Valeur && !correcteur.Source.empty() &&
          !TRegistreVerification::ArgumentAccepte(correcteur.Source, correcteur.Argument))
        Refuser(correcteur.Ligne,
                Format(LoadResString(rsVerifDeclArgumentInconnu), {correcteur.Argument, correcteur.Source}));
    }
    for (const TDeclarationVerification& verification : verificateur.Verifications) {
      const bool connue = verification.Forme.empty() ? TRegistreVerification::Verification(verification.Classe) != nullptr
                                                     : TRegistreVerification::Forme(verification.Forme) != nullptr;
      if (!connue)
        Refuser(verification.Ligne, Format(LoadResString(rsVerifDeclClasseInconnue),
                                           {verification.Forme.empty() ? verification.Classe : verification.Forme}));
    }
  }
}

std::vector<const TDeclarationVerificateur*> TDeclarationsVerification::DeLaCouche(TypeCoucheVerification ACouche,
                                                                                   bool ACompletion) const {
  std::vector<const TDeclarationVerificateur*> choisis;
  for (const TDeclarationVerificateur& verificateur : FVerificateurs)
    if (verificateur.Couche == ACouche && verificateur.Completion == ACompletion) choisis.push_back(&verificateur);
  std::stable_sort(choisis.begin(), choisis.end(),
                   [](const TDeclarationVerificateur* A, const TDeclarationVerificateur* B) { return A->Ordre < B->Ordre; });
  return choisis;
}

void TRegistreVerification::DeclarerCorrecteur(const Chaine& AClasse, TFabriqueCorrecteur AFabrique) {
  Registre<TFabriqueCorrecteur>()[AClasse] = std::move(AFabrique);
}

void TRegistreVerification::DeclarerVerification(const Chaine& AClasse, TFabriqueVerification AFabrique) {
  Registre<TFabriqueVerification>()[AClasse] = std::move(AFabrique);
}

void TRegistreVerification::DeclarerForme(const Chaine& AForme, TFabriqueVerification AFabrique) {
  Formes()[AForme] = std::move(AFabrique);
}

void TRegistreVerification::DeclarerSourceValeur(const Chaine& ASource, TSourceValeur ASourceValeur,
                                                 std::optional<std::vector<Chaine>> AArguments) {
  Registre<TSourceValeur>()[ASource] = std::move(ASourceValeur);
  if (AArguments)
    ArgumentsSources()[ASource] = std::move(*AArguments);
  else
    ArgumentsSources().erase(ASource);
}

bool TRegistreVerification::ArgumentAccepte(const Chaine& ASource, const Chaine& AArgument) {
  const auto arguments = ArgumentsSources().find(ASource);
  if (arguments == ArgumentsSources().end()) return true;
  return std::find(arguments->second.begin(), arguments->second.end(), AArgument) != arguments->second.end();
}

const TRegistreVerification::TFabriqueCorrecteur* TRegistreVerification::Correcteur(const Chaine& AClasse) {
  return Trouver(Registre<TFabriqueCorrecteur>(), AClasse);
}

const TRegistreVerification::TFabriqueVerification* TRegistreVerification::Verification(const Chaine& AClasse) {
  return Trouver(Registre<TFabriqueVerification>(), AClasse);
}

const TRegistreVerification::TFabriqueVerification* TRegistreVerification::Forme(const Chaine& AForme) {
  return Trouver(Formes(), AForme);
}

const TRegistreVerification::TSourceValeur* TRegistreVerification::SourceValeur(const Chaine& ASource) {
  return Trouver(Registre<TSourceValeur>(), ASource);
}
