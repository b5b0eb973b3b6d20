#include "http/fichiersinternet/OffuscateurJavascript.h"

#include <vector>

#include "foundation/TraceSimple.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"

namespace {

constexpr ChaineVue kDebutZoneDebug = u"/*[IF DEBUG]*/";
constexpr ChaineVue kFinZoneDebug = u"/*[ENDIF DEBUG]*/";

// The 13 symbols after or before which no blank is needed.
bool EstSymboleOperateurJs(const TSection& ASection) {
  static constexpr ChaineVue kSymboles = u"!=<>*/-+&?:^%";
  return ASection.GenreToken == SYMBOLE && ASection.Token.size() == 1 &&
         kSymboles.find(ASection.Token[0]) != ChaineVue::npos;
}

bool EstTexteParmiJs(const Chaine& ATexte, std::initializer_list<ChaineVue> ATextes) {
  for (ChaineVue t : ATextes)
    if (ATexte == t) return true;
  return false;
}

// The section where the depth, 1 at ADepart, reaches 0; nil when none.
TSection* ChercherParentheseFermante(TSection* ADepart) {
  int32_t profondeur = 1;
  for (TSection* s = ADepart; s; s = s->Suivant) {
    if (s->GenreToken != SYMBOLE) continue;
    if (s->Token == u")") {
      if (--profondeur == 0) return s;
    } else if (s->Token == u"(") {
      ++profondeur;
    }
  }
  return nullptr;
}

}  // namespace

TSection* TSections::Ajouter(TSection* ASection) { return InsererApres(GetDernier(), ASection); }

TSection* TSections::InsererApres(TSection* AApres, TSection* ASection) {
  ASection->Precedent = AApres;
  if (AApres) {
    ASection->Suivant = AApres->Suivant;
    AApres->Suivant = ASection;
  } else {
    ASection->Suivant = FPremiereSection;
    FPremiereSection = ASection;
  }
  if (ASection->Suivant) ASection->Suivant->Precedent = ASection;
  return ASection;
}

TSection* TSections::GetDernier() const {
  TSection* s = FPremiereSection;
  while (s && s->Suivant) s = s->Suivant;
  return s;
}

TSection* TSections::GetSuivant(const TSection* ASection) const {
  return ASection ? ASection->Suivant : FPremiereSection;
}

TSection* TSections::GetPrecedent(const TSection* ASection) const { return ASection ? ASection->Precedent : nullptr; }

TSection* TSections::Supprimer(TSection* ASection) {
  TSection* precedent = ASection->Precedent;
  if (precedent)
    precedent->Suivant = ASection->Suivant;
  else
    FPremiereSection = ASection->Suivant;
  if (ASection->Suivant) ASection->Suivant->Precedent = precedent;
  delete ASection;
  return precedent;
}

TSection* TSections::ExtraireAPartirDeSection(TSection* ASection) {
  if (ASection->Precedent)
    ASection->Precedent->Suivant = nullptr;
  else
    FPremiereSection = nullptr;
  ASection->Precedent = nullptr;
  return ASection;
}

void TSections::Vider() {
  TSection* s = FPremiereSection;
  FPremiereSection = nullptr;
  while (s) {
    TSection* suivant = s->Suivant;
    delete s;
    s = suivant;
  }
}

void TOffuscateurJavascript::ConstruireSections(TParseurCodeJs& AParseur, TSections& ASections,
                                                bool ASupprimerZonesDebug) {
  bool dansZone = false;
  for (bool lu = AParseur.AllerAuDebut(); lu; lu = AParseur.Avancer()) {
    if (ASupprimerZonesDebug && AParseur.GenreToken() == COMMENTAIRE) {
      if (!dansZone && AParseur.Token() == kDebutZoneDebug) {
        dansZone = true;
        continue;
      }
      if (dansZone && AParseur.Token() == kFinZoneDebug) {
        dansZone = false;
        continue;
      }
    }
    if (dansZone) continue;
    auto* section = new TSection();
    section->Token = AParseur.Token();
    section->PreToken = AParseur.PreToken();
    section->GenreToken = AParseur.GenreToken();
    section->NouvelleLigne = AParseur.NbPreLignes() > 0;
    section->PositionInitiale = {AParseur.Ligne(), AParseur.Colonne()};
    ASections.Ajouter(section);
  }
}

void TOffuscateurJavascript::RetirerCommentaires(TSections& ASections) {
  TSection* s = ASections.GetPremier();
  while (s) {
    TSection* suivant = s->Suivant;
    if (s->GenreToken == COMMENTAIRE) ASections.Supprimer(s);
    s = suivant;
  }
}

void TOffuscateurJavascript::RetirerAssert(TSections& ASections) {
  TSection* s = ASections.GetPremier();
  while (s) {
    if (s->GenreToken != IDENT || s->Token != u"assert") {
      s = s->Suivant;
      continue;
    }
    TSection* precedent = s->Precedent;
    TSection* ouvrante = s->Suivant;
    if (!ouvrante) return;
    if (ouvrante->Token != u"(" || (precedent && EstTexteParmiJs(precedent->Token, {u"function", u"."}))) {
      s = ouvrante->Suivant;
      continue;
    }
    TSection* fermante = ChercherParentheseFermante(ouvrante->Suivant);
    if (!fermante) {
      if (FTrace)
        FTrace->Tracer(u"Erreur assert : " + ASections.Nom() + u" ligne " + IntToStr(s->PositionInitiale.Ligne) +
                           u" colonne " + IntToStr(s->PositionInitiale.Colonne),
                       1);
      s = ouvrante->Suivant;
      continue;
    }
    TSection* apres = fermante->Suivant;
    const bool nouvelleLigne = s->NouvelleLigne;
    // The call's sections go, from the name to the closing parenthesis.
    TSection* retiree = s;
    while (retiree != apres) {
      TSection* suivante = retiree->Suivant;
      ASections.Supprimer(retiree);
      retiree = suivante;
    }
    if (precedent && (!apres || apres->Token != u";")) {
      // The statement still needs its end where the call stood.
      auto* pointVirgule = new TSection();
      pointVirgule->Token = u";";
      pointVirgule->PreToken = u" ";
      pointVirgule->GenreToken = SYMBOLE;
      pointVirgule->NouvelleLigne = nouvelleLigne;
      ASections.InsererApres(precedent, pointVirgule);
    } else if (apres) {
      apres->NouvelleLigne = nouvelleLigne;
    }
    if (!apres) return;
    s = apres->Suivant;
  }
}

void TOffuscateurJavascript::RetirerCaracteresInutiles(TSections& ASections) {
  for (TSection* s = ASections.GetPremier(); s;) {
    TSection* suivant = s->Suivant;
    if (s->GenreToken == VIDE) ASections.Supprimer(s);
    s = suivant;
  }
  for (TSection* s = ASections.GetPremier(); s; s = s->Suivant) {
    const TSection* p = s->Precedent;
    bool retirerBlancs = true;
    bool retirerLigne = false;
    if (!p) {
      retirerLigne = true;
    } else if (s->GenreToken == COMMENTAIRE || s->GenreToken == EXPREG) {
    } else if (s->GenreToken == CHAINE || s->GenreToken == OPERATEURMUL) {
      retirerLigne = true;
    } else if (EstTexteParmiJs(s->Token, {u"(", u")", u"{", u"}"})) {
      retirerLigne = true;
    } else if (EstTexteParmiJs(p->Token, {u"{", u",", u";", u"("})) {
      retirerLigne = true;
    } else if (s->Token == u"[") {
    } else if (p->GenreToken == OPERATEURMUL) {
    } else if (EstSymboleOperateurJs(*p)) {
    } else if (EstSymboleOperateurJs(*s)) {
      retirerLigne = true;
    } else if (s->NouvelleLigne) {
    } else {
      retirerBlancs = false;
      if (!s->PreToken.empty()) s->PreToken = u" ";
    }
    if (retirerBlancs) s->PreToken.clear();
    // A line comment needs its line end.
    if (retirerLigne && !(p && p->GenreToken == COMMENTAIRE)) s->NouvelleLigne = false;
  }
}

void TOffuscateurJavascript::LimiterLongueurLignes(TSections& ASections, int32_t AMaximum) {
  int64_t longueur = 0;
  TSection* candidat = nullptr;
  for (TSection* s = ASections.GetPremier(); s; s = s->Suivant) {
    const int64_t largeur = static_cast<int64_t>(s->PreToken.size() + s->Token.size());
    if (s->NouvelleLigne)
      longueur = 0;
    else if (s->Precedent && s->Precedent->GenreToken == SYMBOLE && s->Precedent->Token == u";")
      candidat = s;
    if (longueur + largeur > AMaximum && candidat) {
      candidat->NouvelleLigne = true;
      longueur = 0;
      candidat = nullptr;
    }
    longueur += largeur;
  }
}

Chaine TOffuscateurJavascript::Ecrire(const TSections& ASections) {
  size_t taille = 0;
  for (const TSection* s = ASections.GetPremier(); s; s = s->Suivant)
    taille += (s->NouvelleLigne ? 2 : 0) + s->PreToken.size() + s->Token.size();
  Chaine resultat;
  resultat.reserve(taille);
  for (const TSection* s = ASections.GetPremier(); s; s = s->Suivant) {
    if (s->NouvelleLigne) resultat += u"\r\n";
    resultat += s->PreToken;
    resultat += s->Token;
  }
  return resultat;
}

Chaine TOffuscateurJavascript::OffuscerChaine(const Chaine& AChaine, const Chaine& ANomFichier,
                                              int32_t ANbMaxCaracteresLigne, TypeOptionsOffuscation AOptions) {
  TParseurCodeJs parseur;
  TSections sections(ANomFichier);
  parseur.SetChaine(AChaine);
  ConstruireSections(parseur, sections, AOptions.Contient(TOO_SupprimerZoneDEBUG));
  if (AOptions.Contient(TOO_SupprimerCommentaires)) RetirerCommentaires(sections);
  if (AOptions.Contient(TOO_SupprimerAssert) && FLangage == TLO_Javascript) RetirerAssert(sections);
  if (AOptions.Contient(TOO_SupprimerCaracteresInutile) && FLangage == TLO_Javascript)
    RetirerCaracteresInutiles(sections);
  if (ANbMaxCaracteresLigne > 0) LimiterLongueurLignes(sections, ANbMaxCaracteresLigne);
  Chaine resultat = Ecrire(sections);
  if (FTrace)
    FTrace->Tracer(u"Offuscation " + ANomFichier + u" " + IntToStr(static_cast<int64_t>(AChaine.size())) + u"->" +
                       IntToStr(static_cast<int64_t>(resultat.size())),
                   1);
  return resultat;
}

std::unique_ptr<TStream> TOffuscateurJavascript::OffuscerStream(const Chaine& ANomFichier, TStream& AFlux,
                                                                int32_t ANbMaxCaracteresLigne,
                                                                TypeOptionsOffuscation AOptions) {
  AFlux.SetPosition(0);
  std::vector<uint8_t> octets(static_cast<size_t>(AFlux.GetSize()));
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  TEncoding* encodage = nullptr;
  const int32_t marque = TEncoding::GetBufferEncoding(octets, encodage, TEncoding::UTF8());
  const Chaine texte = encodage->GetString(octets.data() + marque, octets.size() - static_cast<size_t>(marque));
  const Chaine resultat = OffuscerChaine(texte, ANomFichier, ANbMaxCaracteresLigne, AOptions);
  auto flux = std::make_unique<TMemoryStream>();
  if (!resultat.empty()) {
    std::vector<uint8_t> sortie = TEncoding::UTF8()->GetPreamble();
    const std::vector<uint8_t> corps = TEncoding::UTF8()->GetBytes(resultat);
    sortie.insert(sortie.end(), corps.begin(), corps.end());
    flux->WriteBuffer(sortie.data(), static_cast<int32_t>(sortie.size()));
    flux->SetPosition(0);
  }
  return flux;
}
