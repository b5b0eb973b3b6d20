#include "verification/RessourcesVerification.h"

const TResourceString rsVerifErreurStandardArticle{"verification.ErreurStandardArticle", u"%s (Table %s ArticleNumero %d)"};
const TResourceString rsVerifErreurStandardTable{"verification.ErreurStandardTable", u"%s (Table %s)"};
const TResourceString rsVerifSuppressionEffectuee{"verification.SuppressionEffectuee", u"Suppression article effectuée"};
const TResourceString rsVerifSuppressionImpossible{"verification.SuppressionImpossible", u"Suppression article impossible (%s)"};
const TResourceString rsVerifModificationEffectuee{"verification.ModificationEffectuee", u"Modification article effectuée"};
const TResourceString rsVerifModificationImpossible{"verification.ModificationImpossible", u"Modification article impossible (%s)"};
const TResourceString rsVerifModificationImpossibleSeul{"verification.ModificationImpossibleSeul",
                                                       u"Modification article impossible"};
const TResourceString rsVerifModificationNumeroInvalide{"verification.ModificationNumeroInvalide",
                                                        u"Modification article impossible - Numero invalide"};
const TResourceString rsVerifCorrectionsInterrompuesArticle{
    "verification.CorrectionsInterrompuesArticle",
    u"Corrections abandonnées après %d passages (Table %s ArticleNumero %d)"};
const TResourceString rsVerifCorrectionsInterrompuesTable{"verification.CorrectionsInterrompuesTable",
                                                          u"Corrections abandonnées après %d passages (Table %s)"};

const TResourceString rsVerifSeparateur{"verification.Separateur", u"---------------------------"};
const TResourceString rsVerifTable{"verification.Table", u"TABLE "};
const TResourceString rsVerifArticleNumero{"verification.ArticleNumero", u"Article numéro %d : "};
const TResourceString rsVerifCompteCorrection{"verification.CompteCorrection", u"   %s - %s"};
const TResourceString rsVerifExceptionSurCorrection{"verification.ExceptionSurCorrection",
                                                    u"   %s - Exception sur correction = %s"};
const TResourceString rsVerifArticleNonVerifie{"verification.ArticleNonVerifie",
                                               u"%s - Article n°%d non vérifié à cause d'erreurs de référencements"};
const TResourceString rsVerifResumeCorrections{"verification.ResumeCorrections", u"RÉSUMÉ CORRECTIONS"};

const TResourceString rsVerifDetectionReferencements{"verification.DetectionReferencements",
                                                     u"DETECTION DE PROBLEMES DE REFERENCEMENTS"};
const TResourceString rsVerifDetectionMetiers{"verification.DetectionMetiers", u"DETECTION PROBLEMES VERIFICATIONS METIERS ("};
const TResourceString rsVerifDetectionProblemes{"verification.DetectionProblemes", u"DETECTION PROBLEMES !!"};
const TResourceString rsVerifTopDurees{"verification.TopDurees", u"TOP 10 des durées de vérificateurs (total = %d ms) :"};
const TResourceString rsVerifRangDuree{"verification.RangDuree", u"  %2d : %d ms pour le vérificateur n°%d de la table %s"};
const TResourceString rsVerifServiceVerifiables{"verification.ServiceVerifiables", u"TServiceVerifiables.Verifier"};
const TResourceString rsVerifVerificateurTableInexistant{"verification.VerificateurTableInexistant",
                                                         u"Aucun vérificateur pour la table %s"};

const TResourceString rsVerifActualiteIncorrecte{"verification.ActualiteIncorrecte",
                                                 u"NumeroInternetActualite incorrect"};
const TResourceString rsVerifEvenementIncorrect{"verification.EvenementIncorrect", u"NumeroInternetEvenement incorrect"};
const TResourceString rsVerifPublicIncorrect{"verification.PublicIncorrect", u"NumeroPublic incorrect"};
const TResourceString rsVerifDestinataireIncorrect{"verification.DestinataireIncorrect", u"NumeroDestinataire incorrect"};
const TResourceString rsVerifCibleIncorrecte{"verification.CibleIncorrecte", u"NumeroCible incorrect"};
const TResourceString rsVerifEntetePrincipalInexistant{"verification.EntetePrincipalInexistant",
                                                       u"Entete principal inexistant"};
const TResourceString rsVerifCreationEntetePrincipalImpossible{
    "verification.CreationEntetePrincipalImpossible", u"Impossible de créer un entete principal. Pathologique"};
const TResourceString rsVerifPromotionEntetePrincipalImpossible{
    "verification.PromotionEntetePrincipalImpossible",
    u"Impossible de modifier un entete \"utilisateur\" en \"principal\" alors que XiEntete.NumeroEntetePrincipal "
    u"n'existe pas. XiEntete.NumeroEntetePrincipal invalide ?"};
const TResourceString rsVerifDedoublementAuthentifiantIndisponible{
    "verification.DedoublementAuthentifiantIndisponible",
    u"L'authentifiant %d reste partagé : son dédoublement n'est pas disponible"};

const TResourceString rsVerifDeclLigne{"verification.DeclLigne", u"Déclarations des vérificateurs, ligne %d : %s"};
const TResourceString rsVerifDeclMotInconnu{"verification.DeclMotInconnu", u"mot inconnu \"%s\""};
const TResourceString rsVerifDeclHorsVerificateur{"verification.DeclHorsVerificateur",
                                                  u"\"%s\" hors d'un vérificateur"};
const TResourceString rsVerifDeclValeurAttendue{"verification.DeclValeurAttendue", u"valeur attendue après \"%s\""};
const TResourceString rsVerifDeclNombreInvalide{"verification.DeclNombreInvalide", u"nombre invalide \"%s\""};
const TResourceString rsVerifDeclCoucheInconnue{"verification.DeclCoucheInconnue", u"couche inconnue \"%s\""};
const TResourceString rsVerifDeclTableManquante{"verification.DeclTableManquante", u"vérificateur %s sans table"};
const TResourceString rsVerifDeclDoublonVerificateur{"verification.DeclDoublonVerificateur",
                                                     u"second vérificateur de la table %s"};
const TResourceString rsVerifDeclTableInconnue{"verification.DeclTableInconnue", u"table inconnue %s"};
const TResourceString rsVerifDeclChampInconnu{"verification.DeclChampInconnu", u"champ inconnu %s de la table %s"};
const TResourceString rsVerifDeclClasseInconnue{"verification.DeclClasseInconnue", u"classe inconnue %s"};
const TResourceString rsVerifDeclSourceInconnue{"verification.DeclSourceInconnue", u"source de valeur inconnue %s"};
const TResourceString rsVerifDeclArgumentInconnu{"verification.DeclArgumentInconnu",
                                                 u"argument \"%s\" inconnu de la source de valeur %s"};
const TResourceString rsVerifDeclParametreInvalide{"verification.DeclParametreInvalide", u"paramètre invalide \"%s\""};
