#version 430 core
// The shadow pass writes depth only; the fixed-function depth write does it all.

void main()
{
}
