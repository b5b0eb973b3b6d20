#!/usr/bin/perl
# A peer of the administration console's state port: SOAP::Lite over LWP,
# which answers the console's Digest challenge itself. Arguments: the
# console's address (http://127.0.0.1:port/), the login and the password.
# Writes one line per result, then "FIN".
use strict;
use warnings;
use SOAP::Lite;

$| = 1;
binmode STDOUT, ":encoding(UTF-8)";
my ($adresse, $login, $motDePasse) = @ARGV;
my ($hote) = $adresse =~ m{^http://([^/]+)/};

my $soap = SOAP::Lite->proxy($adresse, timeout => 20)->uri("urn:JvSvcAdminServeurHttp-PortEtatServeurHttp");
$soap->transport->credentials($hote, "JvSrvAdmin", $login, $motDePasse);
$soap->on_fault(sub {
  my ($s, $reponse) = @_;
  print ref $reponse ? "FAUTE " . $reponse->faultstring . "\n" : "HTTP " . $s->transport->code . "\n";
  return SOAP::SOM->new;
});

# SOAP::Lite reads xsd:boolean as 1 or 0, or leaves the text.
sub booleen { my ($v) = @_; return defined $v && ($v eq "1" || $v eq "true") ? "true" : "false"; }

my $etat = $soap->GetInfosEtatServeurHttp();
if ($etat && $etat->result) {
  my $r = $etat->result;
  my $nom = defined $r->{NomBaseChargee} ? $r->{NomBaseChargee} : "";
  print "ETAT connecte=", booleen($r->{ConnecteAuServeur}), " actif=", booleen($r->{Actif}), " base=[$nom] exclusif=",
    booleen($r->{ModeExclusif}), "\n";
}
my $saisies = $soap->GetNbrSaisiesEnAttente();
print "SAISIES ", $saisies->result, "\n" if $saisies && defined $saisies->result;
my $version = $soap->GetInfosVersion();
if ($version && $version->result) {
  my $v = $version->result;
  print "VERSION $v->{NoVersion}.$v->{NoSousVersion}.$v->{NoRelease}.$v->{NoSousRelease} $v->{Millesime}\n";
}
print "FIN\n";
